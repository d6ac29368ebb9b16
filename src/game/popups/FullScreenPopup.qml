import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

Sheet {
    required property PopupManager popups
    required property int type

    anchors.centerIn: parent
    width: Math.min(implicitWidth, parent.width - 2 * Theme.gap)
    height: Math.min(implicitHeight, parent.height - 2 * Theme.gap)
    open: popups.shown === type
    onExit: popups.Exit()
}

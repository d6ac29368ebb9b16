import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// A panel between the bars, on the side of the advisers.
Sheet {
    required property MenuPopupManager menu
    required property int type
    readonly property real room: parent.height - Theme.topBarHeight - Theme.bottomBarHeight - Theme.gap

    x: Theme.gap
    y: parent.height - Theme.bottomBarHeight - Theme.smallGap - height
    width: Math.min(implicitWidth, parent.width - 2 * Theme.gap)
    height: Math.min(implicitHeight, room)
    // One height whatever a panel holds, so that a button in it, such as a contract's Build, stays where it was.
    implicitHeight: 560
    transformOrigin: Item.BottomLeft
    smallScale: 0.5
    open: menu.shown === type
    onExit: menu.HideAll()
}

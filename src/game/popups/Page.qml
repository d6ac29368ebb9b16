import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

Popup {
    required property int number
    readonly property Pages pages: parent as Pages

    // The popup around it decides who has the keyboard.
    takesFocus: false
    anchors.fill: parent
    smallScale: pages.tabbed ? 1 : 0.7
    open: pages.current === number
}

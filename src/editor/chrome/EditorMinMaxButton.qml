import QtQuick
import Hexharbour.Editor
import Hexharbour.Widgets

BaseButton {
    required property MinMaxInterface view

    objectName: "minMax"
    x: parent.width - width - Theme.gap
    y: (Theme.topBarHeight - height) / 2
    raised: false
    fill: Theme.navy
    ink: Theme.white
    glyph: view.isMinimized ? Icons.restore : Icons.expand
    Accessible.name: view.isMinimized ? "Show the bars" : "Hide the bars"
    onClicked: view.isMinimized ? view.ShowInterface() : view.HideInterface()
}

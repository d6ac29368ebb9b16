import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// Lines of figures in a frame, under a caption. Each takes `lineWidth`.
Rectangle {
    default property alias lines: column.data
    property alias caption: heading.text
    property alias spacing: column.spacing
    readonly property real lineWidth: column.width

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.line

    Column {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.smallGap + 2

        Label {
            id: heading

            width: parent.width
            visible: text !== ""
            font: Theme.strongFont
            color: Theme.deepSea
        }
    }
}

import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// A caption with its figure at the far end. A figure too long for that goes on a line of its own.
Item {
    property alias label: words.text
    property alias ink: words.color
    property alias font: words.font
    property alias markup: figure.markup
    readonly property bool fits: words.implicitWidth + Theme.smallGap + figure.implicitWidth <= width

    implicitHeight: figure.y + figure.height

    Label {
        id: words
    }
    RichLabel {
        id: figure

        y: parent.fits ? 0 : words.height
        width: parent.width
        font: words.font
        horizontalAlignment: Text.AlignRight
    }
}

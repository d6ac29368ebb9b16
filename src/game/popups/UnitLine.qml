import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// A unit with a figure at the far end.
Item {
    property alias unitIcon: sign.markup
    property alias label: words.text
    property alias value: number.text

    implicitHeight: Math.max(words.height, number.height)

    UnitGlyph {
        id: sign

        y: 1
    }
    Label {
        id: words

        anchors.left: sign.right
        anchors.right: number.left
        anchors.margins: Theme.smallGap
    }
    Label {
        id: number

        anchors.right: parent.right
        width: Math.min(implicitWidth, parent.width / 2)
        font: Theme.strongFont
        horizontalAlignment: Text.AlignRight
    }
}

import QtQuick
import Hexharbour.Widgets

// A group's glyph on its colour.
Rectangle {
    id: swatch

    property string glyph
    property color tint
    // Weighed as on the board, so that a glyph has the same ink in both places.
    readonly property real brightness: (11 * tint.r + 16 * tint.g + 5 * tint.b) / 32

    implicitWidth: 34
    implicitHeight: 34
    radius: Theme.radius
    color: tint
    clip: sign.width > width

    Glyph {
        id: sign

        anchors.centerIn: parent
        text: swatch.glyph
        size: 17
        color: swatch.brightness > 0.8 ? Theme.navy : Theme.white
    }
}

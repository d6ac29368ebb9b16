import QtQuick
import Hexharbour.Widgets

// A group's glyph on its colour.
Rectangle {
    id: swatch

    property string glyph
    property color tint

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
        color: swatch.tint.hslLightness > 0.75 ? Theme.navy : Theme.white
    }
}

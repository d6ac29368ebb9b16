import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// The glyph of a unit, which is red for one that harms the environment.
Text {
    property string markup

    width: 22
    Layout.preferredWidth: 22
    text: Markup.ToStyledText(markup)
    textFormat: Text.StyledText
    color: Theme.navy
    font.family: Theme.glyphFamily
    font.pixelSize: 16
    horizontalAlignment: Text.AlignHCenter
    clip: contentWidth > width
}

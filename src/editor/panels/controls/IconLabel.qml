import QtQuick
import Hexharbour.Widgets

// The displayed icon of an entity, which may bring its own colour.
Glyph {
    property string icon

    text: Markup.ToStyledText(icon)
    textFormat: Text.StyledText
    clip: contentWidth > width
}

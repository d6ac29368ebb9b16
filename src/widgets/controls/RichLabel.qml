import QtQuick
import Hexharbour.Widgets

// Text with our own few tags. Set `markup`, and pass outside text through `Markup.Escape` first.
Label {
    property string markup

    text: Markup.ToStyledText(markup)
    textFormat: Text.StyledText
    linkColor: Theme.deepSea
}

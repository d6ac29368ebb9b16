import QtQuick
import Hexharbour.Widgets

// Text that shows what it is given, never markup.
Text {
    color: Theme.navy
    font: Theme.bodyFont
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}

import QtQuick
import Hexharbour.Widgets

// One sign of the icon font.
Text {
    property int size: 18

    color: Theme.navy
    font.family: Theme.glyphFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
}

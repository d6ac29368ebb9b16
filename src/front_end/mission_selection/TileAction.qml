import QtQuick
import Hexharbour.Widgets

// What a press on the tile does, in the shape of a button. The whole tile takes the press.
Rectangle {
    property alias key: caption.key
    property alias glyph: icon.text

    implicitHeight: 40
    radius: Theme.radius
    color: Theme.foam

    Row {
        anchors.centerIn: parent
        spacing: 8

        Glyph {
            id: icon

            height: caption.height
            size: 15
        }
        LocalizedText {
            id: caption

            font: Theme.strongFont
        }
    }
}

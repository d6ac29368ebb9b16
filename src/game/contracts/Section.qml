import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// A few lines under a caption. They take its width.
Column {
    property alias caption: label.text

    spacing: 4

    Label {
        id: label

        width: parent.width
        font: Theme.captionFont
        color: Theme.muted
    }
}

import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// A figure under its caption.
Card {
    property alias caption: small.text
    property alias text: large.text

    implicitWidth: Math.max(small.width, large.width) + 2 * Theme.gap
    implicitHeight: 48
    radius: Theme.radius

    Label {
        id: small

        x: Theme.gap
        y: 4
        font: Theme.captionFont
        color: Theme.muted
    }
    Label {
        id: large

        x: Theme.gap
        y: 20
        font: Theme.headingFont
    }
}

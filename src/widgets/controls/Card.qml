import QtQuick
import Hexharbour.Widgets

// A light panel that stands a little above what is behind it.
Rectangle {
    id: card

    color: Theme.card
    radius: Theme.cardRadius

    Rectangle {
        z: -1
        y: 4
        width: card.width
        height: card.height
        radius: card.radius
        color: Theme.shadow
    }
    // Where the corners are out of the way, so that a picture that changes behind the card does not draw it again.
    OpaqueFill {
        anchors.fill: parent
        anchors.margins: Math.max(card.radius, card.border.width)
        color: card.color
    }
}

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
}

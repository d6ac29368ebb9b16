import QtQuick
import Hexharbour.Widgets

// Shows where the keyboard is.
Rectangle {
    anchors.fill: parent
    anchors.margins: -3
    radius: Theme.radius + 3
    color: "transparent"
    border.color: Theme.navy
    border.width: 2
}

import QtQuick
import Hexharbour.Widgets

// A hexagon on its point, for a glyph or a number.
Item {
    id: badge

    property color color: Theme.deepSea

    implicitWidth: Theme.target
    implicitHeight: Theme.target

    Repeater {
        model: 3

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: badge.height * Math.sqrt(3) / 2
            height: badge.height / 2
            rotation: index * 60
            color: badge.color
            antialiasing: true
        }
    }
}

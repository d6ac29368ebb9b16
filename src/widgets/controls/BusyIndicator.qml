import QtQuick
import Hexharbour.Widgets

// Three buoys on a swell. They move only while they can be seen.
Row {
    id: indicator

    property color color: Theme.sea
    property real phase

    height: 24
    spacing: 8

    NumberAnimation on phase {
        from: 0
        to: 2 * Math.PI
        duration: 1100
        loops: Animation.Infinite
        running: indicator.visible
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index

            y: 6 + 6 * Math.sin(indicator.phase - index)
            width: 12
            height: 12
            radius: 6
            color: indicator.color
        }
    }
}

import QtQuick
import Hexharbour.Widgets

// Bars that all stand on the base line, the first in front. They grow to their height in half a second.
Item {
    id: column

    required property var shares
    required property var types
    required property var colors
    property real grown

    NumberAnimation on grown {
        from: 0
        to: 1
        duration: 500
    }

    Repeater {
        model: column.shares.length

        Rectangle {
            required property int index

            z: -index
            y: column.height - height
            width: column.width
            height: column.height * column.shares[index] * column.grown
            color: [Theme.success, Theme.danger][column.types[index]] ?? column.colors[Math.min(index, column.colors.length - 1)]
        }
    }
}

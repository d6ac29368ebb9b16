import QtQuick
import Hexharbour.Widgets

// Pulses what it holds, once a second.
Item {
    id: blink

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    opacity: 0.5 + 0.5 * pulse.value

    Wave {
        id: pulse

        running: blink.visible
        period: 1000
    }
}

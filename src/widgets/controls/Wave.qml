import QtQuick
import Hexharbour.Platform

// Swings from 0 to 1 and back once a period, on the shared beat, while it runs; it rests at 1 otherwise.
QtObject {
    property bool running
    // In milliseconds.
    property int period: 1000
    // Eased in and out like a sine, rather than at an even pace.
    property bool eased: false
    readonly property int steps: Math.max(2, Math.round(period * Beat.stepsPerSecond / 1000))
    readonly property real value: running ? shape(Beat.step % steps / steps) : 1

    function shape(phase: real): real {
        const rising = 1 - Math.abs(2 * phase - 1);
        return eased ? (1 - Math.cos(Math.PI * rising)) / 2 : rising;
    }
}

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
    readonly property real value: running ? shape(Beat.step % steps) : 1

    // Reaches both ends in every period, also where it has an odd number of steps, which cannot rise and fall evenly:
    // there the top lasts two steps.
    function shape(step: int): real {
        const rising = Math.min(step, steps - step) / Math.floor(steps / 2);
        return eased ? (1 - Math.cos(Math.PI * rising)) / 2 : rising;
    }
}

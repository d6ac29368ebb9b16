import QtQuick

// Pulses what it holds, once a second.
Item {
    id: blink

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    SequentialAnimation on opacity {
        running: blink.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0.5; to: 1; duration: 500 }
        NumberAnimation { from: 1; to: 0.5; duration: 500 }
    }
}

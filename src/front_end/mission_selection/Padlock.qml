import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Lies on a locked mission. Opening, it rattles, springs open, and swells away as `progress` runs to 1.
HexBadge {
    id: padlock

    property bool opening
    property real progress
    property bool hasSprung: false

    objectName: opening ? "unlock" : "lock"
    width: 76
    height: 76
    color: hasSprung ? Theme.accent : Theme.navy
    scale: 1 + progress
    opacity: 1 - progress

    Glyph {
        anchors.centerIn: parent
        text: padlock.hasSprung ? Icons.unlock : Icons.lock
        color: padlock.hasSprung ? Theme.navy : Theme.white
        size: 34
    }

    SequentialAnimation {
        running: padlock.opening && padlock.visible

        PauseAnimation { duration: 450 }
        SequentialAnimation {
            loops: 4

            NumberAnimation { target: padlock; property: "rotation"; to: -10; duration: 70 }
            NumberAnimation { target: padlock; property: "rotation"; to: 10; duration: 70 }
        }
        PropertyAction { target: padlock; property: "hasSprung"; value: true }
        NumberAnimation { target: padlock; property: "rotation"; to: 0; duration: 300; easing.type: Easing.OutBack }
    }
}

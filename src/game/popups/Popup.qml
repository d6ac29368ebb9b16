import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// Content that fades and grows in, and fades and shrinks out. It can be used once it is fully there.
FocusScope {
    id: popup

    property bool open: false
    property real smallScale: 0.7
    property bool takesFocus: true
    readonly property bool isInteractable: open && opacity === 1

    // A step of the scale covers `rate` a second along the diagonal of three axes.
    function scaleTime(rate: real): int {
        return 1000 * Math.sqrt(3) * (1 - smallScale) / rate;
    }

    visible: open || opacity > 0
    opacity: 0
    scale: smallScale
    onIsInteractableChanged: {
        if (isInteractable && takesFocus)
            forceActiveFocus();
        else
            focus = false;
    }

    states: State {
        name: "open"
        when: popup.open

        PropertyChanges {
            popup.opacity: 1
            popup.scale: 1
        }
    }
    transitions: [
        Transition {
            to: "open"

            NumberAnimation { property: "opacity"; duration: 1000 / 4 }
            NumberAnimation { property: "scale"; from: popup.smallScale; duration: popup.scaleTime(4) }
        },
        Transition {
            NumberAnimation { property: "opacity"; duration: 1000 / 6 }
            NumberAnimation { property: "scale"; duration: popup.scaleTime(6) }
        }
    ]

    InputBlocker {
        z: 1
        visible: !popup.isInteractable
    }
}

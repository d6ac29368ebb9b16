import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// One choice of a `ToggleGroup`. A click turns it on, never off.
BaseButton {
    id: toggle

    Layout.fillWidth: true
    checkable: true
    raised: false
    horizontalPadding: Theme.smallGap
    font: Theme.captionFont
    ink: checked ? Theme.white : Theme.navy
    Keys.onReturnPressed: checked = true
    Keys.onEnterPressed: checked = true

    background: Rectangle {
        radius: Theme.radius
        color: toggle.checked ? Theme.deepSea : Theme.well

        Behavior on color {
            ColorAnimation { duration: 200 }
        }
        FocusRing {
            visible: toggle.visualFocus
        }
    }
}

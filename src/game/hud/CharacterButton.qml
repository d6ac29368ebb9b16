import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Game
import Hexharbour.Platform
import Hexharbour.Widgets

// An adviser, who opens a panel.
T.Button {
    id: button

    required property string portrait
    property string hint
    property bool selected: false
    // Pulses, to show a new player where to begin.
    property bool attentionFirstTime: false

    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    implicitHeight: 60
    leftPadding: height + 2
    rightPadding: Theme.gap + 2
    hoverEnabled: true
    onPressed: Sound.Play("press")
    Keys.onReturnPressed: clicked()

    contentItem: ColumnLayout {
        spacing: 0

        Item { Layout.fillHeight: true }
        Label {
            text: button.text
            font: Theme.strongFont
            color: button.selected ? Theme.white : button.enabled ? Theme.navy : Theme.muted
        }
        Label {
            visible: text !== ""
            text: button.hint
            font: Theme.captionFont
            color: Theme.muted
        }
        Item { Layout.fillHeight: true }
    }

    background: Card {
        radius: height / 2
        color: button.selected ? Theme.navy : button.hovered ? Theme.foam : Theme.card

        Rectangle {
            id: highlight

            objectName: "attention"
            anchors.fill: parent
            radius: parent.radius
            color: Theme.accent
            visible: button.attentionFirstTime
            opacity: pulse.value

            Wave {
                id: pulse

                // Not under a popup or the pause menu, which leave the bar disabled.
                running: highlight.visible && button.enabled
                period: 800
            }
        }
        Picture {
            x: 4
            y: 4
            width: button.height - 8
            height: width
            name: "Advisers/" + button.portrait
            opacity: button.hint ? 0.5 : 1
        }
        FocusRing {
            visible: button.visualFocus
            radius: height / 2
        }
    }
}

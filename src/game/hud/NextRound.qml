import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Platform
import Hexharbour.Widgets

Card {
    id: card

    required property NextRoundModel view

    implicitWidth: row.width + Theme.gap + Theme.smallGap + 4
    implicitHeight: 60

    RowLayout {
        id: row

        x: Theme.gap + 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Column {
            Label {
                objectName: "currentRound"
                text: card.view.currentRoundText
                font: Theme.strongFont
            }
            Label {
                text: "of " + card.view.maxRound
                font: Theme.captionFont
                color: Theme.muted
            }
        }
        PrimaryButton {
            objectName: "nextRound"
            text: card.view.nextRoundText
            glyph: card.view.current === card.view.maxRound ? Icons.flag : Icons.forward
            enabled: card.view.interactable
            onClicked: {
                Sound.Play("round");
                card.view.Press();
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

FullScreenPopup {
    id: popup

    required property GameController controller
    required property NextRoundModel nextRound
    required property ScoreEndAnimation finalScore
    required property StarView stars
    required property GameProgressModel progress
    required property MasterplanRealisationModel realisation

    objectName: "debriefing"
    type: PopupManager.Debriefing
    title: "Debriefing"
    implicitWidth: 900
    implicitHeight: 460
    tabs: ShowOrHideWhenMasterplan {
        controller: popup.controller

        Row {
            spacing: Theme.smallGap

            MenuButton { objectName: "roundsTab"; pages: reports; page: 0; text: "Rounds" }
            MenuButton { objectName: "masterPlanTab"; pages: reports; page: 1; text: "Master plan" }
        }
    }

    FinalScore {
        id: result

        width: 280
        height: parent.height
        view: popup.finalScore
        stars: popup.stars
    }

    Pages {
        id: reports

        x: result.width + Theme.padding + 4
        y: Theme.smallGap
        width: parent.width - x
        height: leave.y - y - Theme.gap

        Page {
            number: 0

            GameProgressCollection {
                anchors.fill: parent
                view: popup.progress
            }
        }
        Page {
            number: 1

            MasterplanRealisationCollection {
                anchors.fill: parent
                anchors.topMargin: Theme.smallGap
                view: popup.realisation
            }
        }
    }

    PrimaryButton {
        id: leave

        objectName: "continue"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        focus: true
        glyph: Icons.forward
        text: "Continue"
        onClicked: {
            popup.nextRound.Continue();
            popup.exit();
        }
    }
}

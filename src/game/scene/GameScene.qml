import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

Item {
    id: scene

    required property BoardView board
    required property GameController controller
    required property MasterPlanCanvasModel masterPlan
    required property MasterplanRealisationModel realisation

    objectName: "gameScene"
    z: Theme.contentLayer

    HexBoard {
        anchors.fill: parent
        view: scene.board
        // The palette has a line of help above it.
        bottomMargin: Theme.bottomBarHeight + (scene.controller.hasMasterplan && !scene.controller.boardProgress ? Theme.padding : 0)
    }

    MasterPlanCanvas {
        anchors.fill: parent
        view: scene.masterPlan
    }

    Hud {
        anchors.fill: parent
    }

    Dialog {
        objectName: "loadFailure"
        open: scene.controller.failure !== ""
        title: "This mission cannot be played"
        onDismissed: scene.controller.BackToMissionScreen()

        Label {
            Layout.fillWidth: true
            text: scene.controller.failure
            maximumLineCount: 6
            elide: Text.ElideRight
        }
        PrimaryButton {
            objectName: "back"
            Layout.alignment: Qt.AlignRight
            glyph: Icons.back
            text: "Back"
            onClicked: scene.controller.BackToMissionScreen()
        }
    }
}

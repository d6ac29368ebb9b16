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
    required property PopupManager popups
    required property MenuPopupManager menu
    required property TopBarModel topBar
    required property BudgetModel budget
    required property ResourcesModel indicators
    required property ScoreView score
    required property IncidentModel incident
    required property NextRoundModel nextRound
    required property OffersModel offers
    required property ContractsModel contracts
    required property BuildingModel building
    required property SelectedFunctionModel selection
    required property CommunicationModel communication
    required property UnitListModel demand
    required property UnitListModel capacity
    required property Briefing briefing
    required property DashboardModel dashboard
    required property GameProgressModel progress
    required property StarView stars
    required property ScoreEndAnimation finalScore
    // Under a popup or the pause menu, the keyboard must reach nothing either.
    readonly property bool isCovered: popups.isOpen || topBar.isPaused || loadFailure.open

    objectName: "gameScene"
    z: Theme.contentLayer

    HexBoard {
        anchors.fill: parent
        view: scene.board
        isCovered: scene.isCovered
        // The palette has a line of help above it.
        bottomMargin: Theme.bottomBarHeight + (scene.controller.hasMasterplan && !scene.controller.boardProgress ? Theme.padding : 0)
    }

    MasterPlanCanvas {
        anchors.fill: parent
        view: scene.masterPlan
        isCovered: scene.isCovered
    }

    TopBottomBar {
        id: bars

        isBuilding: scene.building.isBuilding
        isCovered: scene.isCovered

        BottomBar {
            anchors.bottomMargin: -bars.away * height
            controller: scene.controller
            menu: scene.menu
            contracts: scene.contracts
            nextRound: scene.nextRound
        }
        IncidentMessage {
            visible: scene.controller.isBoardComplete
            view: scene.incident
        }
        OffersPanel {
            menu: scene.menu
            view: scene.offers
            openContracts: scene.contracts.amount
        }
        ConstructionPanel {
            menu: scene.menu
            view: scene.contracts
        }
        CommunicationPanel {
            menu: scene.menu
            view: scene.communication
            demand: scene.demand
            capacity: scene.capacity
            budget: scene.budget
        }
        SelectedFunctionPanel {
            menu: scene.menu
            view: scene.selection
        }
        TopBar {
            y: -bars.away * height
            view: scene.topBar
            controller: scene.controller
            budget: scene.budget
            indicators: scene.indicators
            score: scene.score
        }
    }

    BuildingBar {
        view: scene.building
    }

    Scrim {
        shown: scene.popups.isOpen
    }
    IntroPopups {
        popups: scene.popups
        controller: scene.controller
        briefing: scene.briefing
        incident: scene.incident
    }
    LoadingPopup {
        popups: scene.popups
        controller: scene.controller
    }
    DashboardPopup {
        popups: scene.popups
        view: scene.dashboard
        incident: scene.incident
    }
    DebriefingPopup {
        popups: scene.popups
        controller: scene.controller
        nextRound: scene.nextRound
        finalScore: scene.finalScore
        stars: scene.stars
        progress: scene.progress
        realisation: scene.realisation
    }

    Dialog {
        id: loadFailure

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
            focus: true
            glyph: Icons.back
            text: "Back"
            onClicked: scene.controller.BackToMissionScreen()
        }
    }
}

import QtQuick
import Hexharbour.Editor
import Hexharbour.Game as Game
import Hexharbour.Widgets

Item {
    id: scene

    required property MapEditorController canvases
    required property Game.BoardView board

    required property MissionEditorController controller
    required property MissionEditorMenuModel menu
    required property MissionEditorFromClipboardModel clipboard
    required property MissionEditorConfirmChoiceModel confirmChoice

    required property EditorBarModel topBar
    required property EditorBarModel bottomBar
    required property MinMaxInterface minMax
    required property EditorPopups popups
    required property Panels panels
    required property EntityCounts counts
    required property AddContractModel addContract
    required property ContractChipsModel contracts
    required property ContractChipsModel nonContracts
    required property EditorBuildingModel building

    readonly property bool isCovered: confirmChoice.shown || controller.processing.shown || menu.processing.shown || menu.published.shown

    objectName: "editorScene"
    z: Theme.contentLayer

    CanvasController {
        controller: scene.canvases
        canvas: MapEditorController.Start
        isCovered: scene.isCovered

        MissionEditorMenu {
            view: scene.menu
            clipboard: scene.clipboard
        }
    }

    CanvasController {
        controller: scene.canvases
        canvas: MapEditorController.Interface
        isCovered: scene.isCovered

        Game.HexBoard {
            anchors.fill: parent
            view: scene.board
            isCovered: scene.isCovered
            leftMargin: Theme.sidePanelWidth + Theme.gap
            rightMargin: Theme.padding // The water takes builds too.
        }
        EditorIntroduction {
            shown: scene.counts.functions === 0 && scene.bottomBar.shown
        }
        ContractPanel {
            shown: scene.bottomBar.shown
            addContract: scene.addContract
            contracts: scene.contracts
            nonContracts: scene.nonContracts
        }
        EditorBuilding {
            view: scene.building
        }
        EditorBottomBar {
            view: scene.bottomBar
            popups: scene.popups
            counts: scene.counts
        }
        EditorPanels {
            anchors.fill: parent
            popups: scene.popups
            panels: scene.panels
        }
        EditorTopBar {
            view: scene.topBar
            controller: scene.controller
            clipboard: scene.clipboard
        }
        EditorMinMaxButton {
            view: scene.minMax
            // The bars would bring the chips back, and with them a construction beneath an open panel.
            visible: !scene.building.isBuilding && scene.popups.shown === EditorPopups.None
        }
    }

    MissionEditorPublishingSuccessful {
        view: scene.menu.published
    }
    MissionEditorProcessing {
        view: scene.menu.processing
        canStopWaiting: true
    }
    MissionEditorProcessing {
        view: scene.controller.processing
    }
    MissionEditorConfirmChoice {
        view: scene.confirmChoice
    }
}

import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Lies over every screen for the whole run, and shows nothing by itself.
Item {
    id: scene

    required property AchievementPopupSpawner spawner
    required property SaveFailureNotice saveFailure
    required property LinkNotice linkNotice
    required property DataRepairNotice dataRepair
    required property QuitQuestion quitQuestion
    property ConsoleController consoleController // Null while the settings have the console off.

    objectName: "initializer"
    z: Theme.overlayLayer

    Column {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.topBarHeight + Theme.gap
        spacing: Theme.gap

        Repeater {
            model: scene.spawner.popups

            AchievementPopup {
                spawner: scene.spawner
            }
        }
    }

    SaveFailureCard {
        notice: scene.saveFailure
    }

    LinkNoticeCard {
        notice: scene.linkNotice
    }

    DataRepairDialog {
        notice: scene.dataRepair
    }

    MissionEditorConfirmChoice {
        objectName: "quitQuestion"
        view: scene.quitQuestion.panel
        titleKey: "Quit.Title"
        translatesText: true
        cancelKey: "Quit.Stay"
        confirmKey: "Quit.Anyway"
    }

    Loader {
        anchors.fill: parent
        active: scene.consoleController !== null

        sourceComponent: Item {
            ConsoleView {
                view: scene.consoleController
            }
        }
    }
}

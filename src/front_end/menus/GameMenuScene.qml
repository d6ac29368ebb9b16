import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Item {
    id: scene

    required property GameMenuController controller
    property bool readsInstructions: false

    objectName: "pauseMenu"
    z: Theme.menuLayer

    Connections {
        target: scene.controller

        function onChanged() {
            scene.readsInstructions = false;
        }
    }

    Dialog {
        open: scene.controller.open
        cardWidth: Theme.pauseMenuWidth
        // The keyboard stays with the menu under the instructions, so Escape closes them first.
        onDismissed: scene.readsInstructions ? scene.readsInstructions = false : scene.controller.ContinueGame()

        ColumnLayout {
            enabled: scene.controller.interactable && !scene.readsInstructions
            spacing: Theme.gap

            HexBadge {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 64
                implicitHeight: 64

                Glyph {
                    anchors.centerIn: parent
                    text: Icons.pause
                    color: Theme.white
                    size: 22
                }
            }
            LocalizedText {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.smallGap
                key: "Pause.Title"
                font: Theme.titleFont
            }
            PrimaryButton {
                objectName: "followLink"
                Layout.fillWidth: true
                visible: scene.controller.hasLink
                key: "Pause.FollowLink"
                glyph: Icons.forward
                onClicked: scene.controller.FollowLink()
            }
            PrimaryButton {
                objectName: "continue"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.largeTarget
                key: "Pause.Continue"
                glyph: Icons.play
                font: Theme.headingFont
                onClicked: scene.controller.ContinueGame()
            }
            SecondaryButton {
                objectName: "instructions"
                Layout.fillWidth: true
                visible: scene.controller.showsInstructions
                key: "Help.Title"
                glyph: Icons.help
                onClicked: scene.readsInstructions = true
            }
            SecondaryButton {
                objectName: "restart"
                Layout.fillWidth: true
                key: "Pause.Restart"
                glyph: Icons.repeat
                onClicked: scene.controller.isSingleMission ? scene.controller.SingleMissionRestartGame()
                                                            : scene.controller.RestartGame()
            }
            SecondaryButton {
                objectName: "leave"
                Layout.fillWidth: true
                visible: !scene.controller.isSingleMission
                key: scene.controller.isDraft ? "Pause.BackToEditor" : "Pause.BackToMissions"
                glyph: Icons.back
                onClicked: scene.controller.GotoMissionSelection()
            }
            SecondaryButton {
                objectName: "portal"
                Layout.fillWidth: true
                visible: scene.controller.isSingleMission
                key: "Pause.BackToPortal"
                glyph: Icons.logout
                onClicked: scene.controller.BackToPortal()
            }
            SecondaryButton {
                objectName: "continueCourse"
                Layout.fillWidth: true
                visible: false
                key: "Pause.ContinueCourse"
                onClicked: scene.controller.ContinueCourse()
            }
            LocalizedText {
                Layout.fillWidth: true
                key: "Pause.Warning"
                font: Theme.captionFont
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: scene.readsInstructions

        sourceComponent: Rectangle {
            color: Theme.deepSea

            InputBlocker {}
            Column {
                anchors.centerIn: parent
                spacing: Theme.padding

                HelpBook {
                    width: Math.min(scene.width - 2 * Theme.padding, 1000)
                    height: 400
                }
                PrimaryButton {
                    objectName: "closeInstructions"
                    anchors.horizontalCenter: parent.horizontalCenter
                    key: "Pause.CloseInstructions"
                    glyph: Icons.back
                    onClicked: scene.readsInstructions = false
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.App
import Hexharbour.Widgets

// What the window shows until the router takes over. It is in English: the translations may be what failed to load.
Rectangle {
    id: scene

    required property StartUpStatus status

    objectName: "kickoff"
    z: Theme.loadingLayer
    color: Theme.deepSea

    Splash {
        anchors.fill: parent
        visible: !failure.open
    }

    Dialog {
        id: failure

        objectName: "startUpFailure"
        open: scene.status.failure !== ""
        title: "Hexharbour could not start"
        cardWidth: 560

        Label {
            Layout.fillWidth: true
            text: scene.status.failure
            maximumLineCount: 12
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            text: "Your progress and your missions have been left as they were."
            color: Theme.muted
        }
        Toggle {
            id: noGameThere

            objectName: "noGameThere"
            Layout.fillWidth: true
            visible: scene.status.wayOn !== ""
            text: scene.status.wayOn
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            SecondaryButton {
                objectName: "startAnyway"
                visible: noGameThere.visible
                enabled: noGameThere.checked
                text: "Start anyway"
                onClicked: scene.status.GoOn()
            }
            PrimaryButton {
                objectName: "quit"
                text: "Close the game"
                focus: true
                onClicked: scene.status.Quit()
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Item {
    id: scene

    required property StartGameView view
    required property PlayerNames player

    objectName: "startGame"
    z: Theme.contentLayer

    WelcomeCard {
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: Theme.topBarHeight / 2

        LocalizedText {
            Layout.fillWidth: true
            key: scene.player.isGuest ? "Start.WelcomeGuest" : "Start.Welcome"
            parameters: ({ name: scene.player.displayName })
            font: Theme.headingFont
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        LocalizedText {
            Layout.fillWidth: true
            key: "Start.Text"
            lineHeight: 1.15
        }
        RowLayout {
            spacing: Theme.smallGap

            Repeater {
                // Each goal with its name, which is also its colour's, and its glyph.
                model: [
                    { name: "People", glyph: Icons.people },
                    { name: "Profit", glyph: Icons.profit },
                    { name: "Planet", glyph: Icons.planet }
                ]

                Rectangle {
                    id: goal

                    required property var modelData
                    readonly property color ink: Theme.indicatorColor[modelData.name]

                    Layout.fillWidth: true
                    implicitHeight: 64
                    radius: Theme.radius
                    color: Qt.alpha(ink, 0.1)

                    Glyph {
                        y: 11
                        width: parent.width
                        text: goal.modelData.glyph
                        color: goal.ink
                        size: 22
                    }
                    Label {
                        y: 38
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: goal.modelData.name
                        font: Theme.strongFont
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "start"
            Layout.fillWidth: true
            Layout.topMargin: Theme.smallGap
            Layout.preferredHeight: Theme.largeTarget
            key: "Start.Play"
            glyph: Icons.play
            font: Theme.headingFont
            onClicked: scene.view.OnClickStartGame()
        }
        QuitGameController {
            Layout.fillWidth: true
            view: scene.view
        }
        VersionController {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: -Theme.gap
            view: scene.view
        }
    }
}

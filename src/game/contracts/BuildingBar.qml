import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Platform
import Hexharbour.Widgets

Card {
    id: bar

    required property BuildingModel view

    objectName: "buildingBar"
    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - height - Theme.gap
    width: Math.min(parent.width - 2 * Theme.gap, 936)
    height: Theme.bottomBarHeight - Theme.gap - 4
    opacity: view.isBuilding ? 1 : 0
    visible: opacity > 0
    enabled: view.isBuilding && opacity === 1
    onEnabledChanged: if (enabled) forceActiveFocus()
    Keys.onEscapePressed: view.Stop()
    Keys.onReturnPressed: if (accept.enabled) accept.clicked()

    Behavior on opacity {
        NumberAnimation { duration: bar.opacity > 0.5 ? 1000 / 5 : 1000 / 3 }
    }

    InputBlocker {}

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        FunctionHeading {
            Layout.fillWidth: false
            Layout.preferredWidth: 340
            details: bar.view.details
        }
        Rectangle {
            implicitWidth: 1
            implicitHeight: Theme.target
            color: Theme.line
        }
        Label {
            objectName: "advice"
            Layout.fillWidth: true
            text: bar.view.advice
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        SecondaryButton {
            objectName: "stop"
            glyph: Icons.close
            text: "Stop"
            onClicked: bar.view.Stop()
        }
        PrimaryButton {
            id: accept

            objectName: "accept"
            glyph: Icons.check
            text: "Confirm"
            enabled: bar.view.canAccept
            onEnabledChanged: if (enabled) pulse.restart()
            onClicked: {
                Sound.Play("place");
                bar.view.Accept();
            }

            Pulse {
                id: pulse

                target: accept
            }
        }
    }
}

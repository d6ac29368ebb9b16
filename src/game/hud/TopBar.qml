import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

Item {
    id: bar

    required property TopBarModel view
    required property GameController controller
    required property BudgetModel budget
    required property ResourcesModel indicators
    required property ScoreView score

    width: parent.width
    height: Theme.topBarHeight

    Row {
        id: buttons

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.smallGap

        BackToMissionScreen {
            controller: bar.controller
        }
        SecondaryButton {
            objectName: "pause"
            glyph: Icons.pause
            onClicked: bar.view.PressMenu()
        }
    }

    Card {
        objectName: "masterPlanLabel"
        anchors.centerIn: parent
        width: 180
        height: Theme.target
        opacity: bar.view.isMasterPlan ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 1000 / 2 }
        }
        Label {
            anchors.centerIn: parent
            text: "Master plan"
            font: Theme.headingFont
        }
    }

    GameCanvas {
        anchors.fill: parent
        anchors.leftMargin: buttons.x + buttons.width + Theme.gap
        anchors.rightMargin: Theme.gap
        controller: bar.controller

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Readout {
                objectName: "budget"
                Layout.fillWidth: true
                Layout.minimumWidth: 150
                Layout.maximumWidth: Math.max(Layout.minimumWidth, implicitWidth)
                caption: "Budget"
                text: bar.budget.budgetText

                BudgetAnimation {
                    y: parent.height + Theme.smallGap
                    view: bar.budget
                }
            }
            Item { Layout.fillWidth: true }
            Card {
                implicitWidth: gauges.width + 2 * Theme.gap
                implicitHeight: 48
                radius: Theme.radius

                Row {
                    id: gauges

                    anchors.centerIn: parent
                    spacing: Theme.padding

                    Repeater {
                        model: bar.indicators.resourceButtons

                        ResourceSwitch {
                            view: bar.indicators
                        }
                    }
                }
            }
            Readout {
                objectName: "score"
                Layout.minimumWidth: 92
                caption: "Score"
                text: bar.score.text
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

MenuPopup {
    id: panel

    required property CommunicationModel view
    required property UnitListModel demand
    required property UnitListModel capacity
    required property BudgetModel budget
    readonly property bool hasUnits: view.unitButtons.count > 0

    component Key: Row {
        property alias color: swatch.color
        property alias text: words.text

        spacing: Theme.smallGap

        Rectangle {
            id: swatch

            y: 2
            width: 12
            height: 12
            radius: 3
        }
        Label {
            id: words

            font: Theme.captionFont
        }
    }

    objectName: "communication"
    type: MenuPopupManager.Communcation
    title: "Communication"
    implicitWidth: 936
    tabs: [
        MenuButton { objectName: "chartTab"; visible: panel.hasUnits; pages: pages; page: 0; text: "All rounds" },
        MenuButton { objectName: "figuresTab"; visible: panel.hasUnits; pages: pages; page: 1; text: "This round" }
    ]

    Label {
        anchors.centerIn: parent
        visible: !panel.hasUnits
        text: "No cargo comes to this port. Look under Offers for companies that pay rent."
        color: Theme.muted
    }

    Pages {
        id: pages

        anchors.fill: parent
        visible: panel.hasUnits

        Page {
            number: 0

            RowLayout {
                anchors.fill: parent
                spacing: Theme.smallGap

                ScrollList {
                    id: units

                    Layout.preferredWidth: 220
                    Layout.fillHeight: true
                    model: panel.view.unitButtons
                    delegate: UnitButton {
                        width: units.rowWidth
                        onClicked: panel.view.PressUnit(index)
                    }
                }
                ColumnLayout {
                    spacing: Theme.smallGap

                    Chart {
                        objectName: "chart"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.topMargin: Theme.gap
                        view: panel.view.chart
                        leftColors: [Theme.sea, Theme.shallows]
                        rightColors: [Theme.navy, Theme.outline]
                    }
                    Flow {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.padding
                        spacing: Theme.gap

                        Key { color: Theme.sea; text: "Demand" }
                        Key { color: Theme.shallows; text: "Made here" }
                        Key { color: Theme.success; text: "Incident +" }
                        Key { color: Theme.danger; text: "Incident −" }
                        Key { color: Theme.navy; text: "Your capacity" }
                        Key { color: Theme.outline; text: "Not running yet" }
                    }
                }
            }
        }

        Page {
            number: 1

            ScrollColumn {
                anchors.fill: parent
                anchors.topMargin: Theme.smallGap
                anchors.rightMargin: -Theme.gap

                ReportCards {
                    id: lists

                    UnitList {
                        objectName: "demand"
                        width: lists.cardWidth
                        height: lists.cardHeight
                        caption: "Demand: what lies on the market"
                        view: panel.demand
                    }
                    UnitList {
                        objectName: "capacity"
                        width: lists.cardWidth
                        height: lists.cardHeight
                        caption: "Capacity: what your running builds can take"
                        view: panel.capacity
                    }
                }
                ReportCard {
                    Layout.fillWidth: true
                    caption: "Remaining budget"

                    Label {
                        text: panel.budget.budgetText
                        font: Theme.headingFont
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

FullScreenPopup {
    id: popup

    required property DashboardModel view
    required property IncidentModel incident

    objectName: "dashboard"
    type: PopupManager.Dashboard
    title: "Report on round " + view.played
    implicitWidth: 936
    implicitHeight: 490
    tabs: [
        MenuButton { objectName: "overviewTab"; pages: pages; page: 0; text: "Overview" },
        MenuButton { objectName: "reportTab"; pages: pages; page: 1; text: "Full report" }
    ]

    Pages {
        id: pages

        width: parent.width
        height: footer.y - Theme.gap

        Page {
            number: 0

            ScrollColumn {
                anchors.fill: parent
                anchors.rightMargin: -Theme.gap

                ReportCards {
                    id: cards

                    DashboardMoney { width: cards.cardWidth; height: cards.cardHeight; view: popup.view }
                    DashboardIndicators { width: cards.cardWidth; height: cards.cardHeight; view: popup.view }
                    CapacityIssues { width: cards.cardWidth; height: cards.cardHeight; view: popup.view }
                }
            }
        }
        Page {
            id: reportPage

            number: 1

            ScrollColumn {
                anchors.fill: parent
                anchors.rightMargin: -Theme.gap

                ReportCard {
                    id: report

                    Layout.fillWidth: true

                    RichLabel {
                        objectName: "dashboardView"
                        width: report.lineWidth
                        // A line for every unit: laid out only for the player who turns to it.
                        markup: reportPage.visible ? popup.view.dashboardView : ""
                    }
                }
            }
        }
    }

    RowLayout {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        spacing: Theme.gap

        Incident {
            Layout.fillWidth: true
            view: popup.incident
        }
        PrimaryButton {
            objectName: "continue"
            Layout.alignment: Qt.AlignRight | Qt.AlignBottom
            focus: true
            glyph: Icons.forward
            text: popup.view.continueText
            onClicked: popup.exit()
        }
    }
}

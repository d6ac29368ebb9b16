import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

ReportCard {
    id: card

    required property DashboardModel view

    objectName: "capacityIssues"
    caption: card.view.capacityTitle

    Repeater {
        id: issues

        model: card.view.capacityIssues

        Column {
            id: issue

            required property string unitNameText
            required property string capacityShortageText
            required property string meaning

            Label {
                width: card.lineWidth
                text: issue.unitNameText
                font: Theme.strongFont
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                width: card.lineWidth
                text: issue.capacityShortageText
            }
            Label {
                width: card.lineWidth
                text: issue.meaning
                font: Theme.captionFont
                color: Theme.muted
            }
        }
    }

    Label {
        width: card.lineWidth
        visible: issues.count === 0
        text: "None: supply and capacity are in balance."
    }
}

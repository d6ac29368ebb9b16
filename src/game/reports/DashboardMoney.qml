import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// From the budget at the start of the round to that at its end.
ReportCard {
    id: card

    required property DashboardModel view

    objectName: "money"
    caption: card.view.budgetTitle
    spacing: Theme.gap

    Repeater {
        model: card.view.money

        Column {
            id: line

            required property string key
            required property string caption
            required property string amount
            required property bool isTotal
            required property bool ruled

            spacing: card.spacing

            Rectangle {
                visible: line.ruled
                width: card.lineWidth
                height: 1
                color: Theme.line
            }
            FigureLine {
                objectName: line.key
                width: card.lineWidth
                label: line.caption
                markup: line.amount
                font: line.isTotal ? Theme.strongFont : Theme.bodyFont
            }
        }
    }
}

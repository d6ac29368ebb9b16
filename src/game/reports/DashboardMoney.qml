import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// From the budget at the start of the round to that at its end.
ReportCard {
    id: card

    required property DashboardModel view

    objectName: "money"
    caption: "Budget"
    spacing: Theme.gap

    Repeater {
        model: card.view.money

        Column {
            id: line

            required property int index
            required property string caption
            required property string amount
            readonly property bool isTotal: index === 0 || index >= 5

            spacing: card.spacing

            // The start, the costs, the revenues with their sum, and the end.
            Rectangle {
                visible: line.index === 1 || line.index === 3 || line.index === 6
                width: card.lineWidth
                height: 1
                color: Theme.line
            }
            FigureLine {
                objectName: "line" + line.index
                width: card.lineWidth
                label: line.caption
                markup: line.amount
                font: line.isTotal ? Theme.strongFont : Theme.bodyFont
            }
        }
    }
}

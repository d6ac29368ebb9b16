import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// From the budget at the start of the round to that at its end.
Section {
    id: section

    required property DashboardModel view

    objectName: "money"
    caption: "Budget"
    spacing: Theme.gap - 2

    Repeater {
        model: section.view.money

        ColumnLayout {
            id: line

            required property int index
            required property string caption
            required property string amount
            readonly property bool isTotal: index === 0 || index >= 5

            width: section.width
            spacing: section.spacing

            // The start, the costs, the revenues with their sum, and the end.
            Rectangle {
                Layout.fillWidth: true
                visible: line.index === 1 || line.index === 3 || line.index === 6
                implicitHeight: 1
                color: Theme.line
            }
            RowLayout {
                Label {
                    Layout.fillWidth: true
                    text: line.caption
                    font: line.isTotal ? Theme.strongFont : Theme.bodyFont
                }
                RichLabel {
                    objectName: "line" + line.index
                    markup: line.amount
                    font: line.isTotal ? Theme.strongFont : Theme.bodyFont
                }
            }
        }
    }
}

import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

Section {
    id: section

    required property DashboardModel view

    objectName: "capacityIssues"
    caption: "Top 5 capacity issues"
    spacing: Theme.smallGap

    Repeater {
        id: issues

        model: section.view.capacityIssues

        Column {
            id: issue

            required property string unitNameText
            required property string capacityShortageText
            required property string meaning

            Label {
                width: section.width
                text: issue.unitNameText
                font: Theme.strongFont
            }
            Label {
                width: section.width
                text: issue.capacityShortageText
            }
            Label {
                width: section.width
                text: issue.meaning
                font: Theme.captionFont
                color: Theme.muted
            }
        }
    }

    Label {
        width: section.width
        visible: issues.count === 0
        text: "None: supply and capacity are in balance."
    }
}

import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// People, Profit and Planet in the round just played and the one before.
ReportCard {
    id: card

    required property DashboardModel view

    component Comparison: FigureLine {
        width: parent.width
        font: Theme.captionFont
        ink: Theme.muted
    }

    objectName: "indicators"
    caption: "Indicators"
    spacing: Theme.gap

    Repeater {
        model: card.view.indicators

        Column {
            id: field

            required property string name
            required property string icon
            required property string caption
            required property string oneRoundAgo
            required property string twoRoundsAgo
            required property real share
            required property bool hasRevenue
            required property string oneRoundAgoRevenue
            required property string twoRoundsAgoRevenue

            objectName: name
            width: card.lineWidth
            spacing: 3

            Item {
                width: field.width
                height: title.height

                Glyph {
                    width: 20
                    height: parent.height
                    text: field.icon
                    color: Theme.indicatorColor[field.name]
                }
                Label {
                    id: title

                    x: 26
                    text: field.name
                    font: Theme.strongFont
                }
                Label {
                    anchors.right: parent.right
                    anchors.baseline: title.baseline
                    text: field.caption
                    font: Theme.captionFont
                    color: Theme.muted
                }
            }
            ProgressBar {
                width: field.width
                height: 8
                value: field.share
                fill: Theme.indicatorColor[field.name]
            }
            Comparison { label: "This round"; markup: `<b>${field.oneRoundAgo}</b>` }
            Comparison { label: "Round before"; markup: field.twoRoundsAgo }
            Comparison { visible: field.hasRevenue; label: "Revenue"; markup: field.oneRoundAgoRevenue }
            Comparison { visible: field.hasRevenue; label: "Revenue before"; markup: field.twoRoundsAgoRevenue }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// People, Profit and Planet in the round just played and the one before.
Section {
    id: section

    required property DashboardModel view

    component Comparison: RowLayout {
        property alias label: words.text
        property alias markup: figure.markup

        Label {
            id: words

            Layout.fillWidth: true
            font: Theme.captionFont
            color: Theme.muted
        }
        RichLabel {
            id: figure

            font: Theme.captionFont
        }
    }

    objectName: "indicators"
    caption: "Indicators"
    spacing: Theme.gap

    Repeater {
        model: section.view.indicators

        ColumnLayout {
            id: field

            required property int index
            required property string name
            required property string icon
            required property string caption
            required property string oneRoundAgo
            required property string twoRoundsAgo
            required property real share
            readonly property bool isProfit: index === 1

            objectName: name
            width: section.width
            spacing: 3

            RowLayout {
                Glyph {
                    Layout.preferredWidth: 20
                    text: field.icon
                    color: Theme.indicatorColors[field.index]
                }
                Label {
                    Layout.fillWidth: true
                    text: field.name
                    font: Theme.strongFont
                }
                Label {
                    text: field.caption
                    font: Theme.captionFont
                    color: Theme.muted
                }
            }
            ProgressBar {
                Layout.fillWidth: true
                implicitHeight: 8
                value: field.share
                fill: Theme.indicatorColors[field.index]
            }
            Comparison { label: "This round"; markup: `<b>${field.oneRoundAgo}</b>` }
            Comparison { label: "Round before"; markup: field.twoRoundsAgo }
            Comparison { visible: field.isProfit; label: "Revenue"; markup: section.view.oneRoundAgoRevenue }
            Comparison { visible: field.isProfit; label: "Round before"; markup: section.view.twoRoundsAgoRevenue }
        }
    }
}

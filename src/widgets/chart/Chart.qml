import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// Pairs of stacked columns beside an axis.
RowLayout {
    id: chart

    required property ChartModel view
    // For each side, the colours of its neutral bars from the lowest up.
    required property var leftColors
    required property var rightColors
    readonly property int numberHeight: 26

    spacing: Theme.smallGap

    Item {
        id: axis

        Layout.fillHeight: true
        Layout.preferredWidth: Math.min(Math.ceil(longestLabel.advanceWidth) + Theme.gap, 220)
        Layout.bottomMargin: chart.numberHeight

        TextMetrics {
            id: longestLabel

            text: chart.view.totalText[0] ?? ""
            font: Theme.captionFont
        }
        Repeater {
            model: chart.view.totalText

            Label {
                required property int index
                required property string modelData

                readonly property int count: chart.view.totalText.length

                // From the top down to the base line, where a lone label stands.
                y: (count > 1 ? axis.height * index / (count - 1) : axis.height) - height / 2
                width: axis.width
                text: modelData
                font: Theme.captionFont
                color: Theme.muted
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.NoWrap
                elide: Text.ElideRight

                Rectangle {
                    x: axis.width + chart.spacing
                    y: Math.round(parent.height / 2)
                    width: plot.width
                    height: 1
                    color: Theme.line
                }
            }
        }
    }

    Row {
        id: plot

        // The marked column is half as wide again.
        readonly property real columnWidth: width / (chart.view.stackedColumns.count + 0.5)
        // Narrow columns are numbered only now and then.
        readonly property int numberStep: Math.max(1, Math.ceil(24 / columnWidth))

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 0

        Repeater {
            model: chart.view.stackedColumns

            Item {
                id: item

                required property int number
                required property bool focussed
                required property var leftShares
                required property var leftTypes
                required property var rightShares
                required property var rightTypes
                readonly property real barWidth: Math.min(width * 0.36, focussed ? 44 : 32)

                width: plot.columnWidth * (focussed ? 1.5 : 1)
                height: plot.height
                z: focussed ? 1 : 0

                ChartColumn {
                    x: item.width / 2 - width - 1
                    width: item.barWidth
                    height: item.height - chart.numberHeight
                    shares: item.leftShares
                    types: item.leftTypes
                    colors: chart.leftColors
                }
                ChartColumn {
                    x: item.width / 2 + 1
                    width: item.barWidth
                    height: item.height - chart.numberHeight
                    shares: item.rightShares
                    types: item.rightTypes
                    colors: chart.rightColors
                }
                Badge {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: item.focussed || item.number % plot.numberStep === 0
                    text: item.number
                    color: item.focussed ? Theme.navy : "transparent"
                    ink: item.focussed ? Theme.white : Theme.muted
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// A row for each round played.
ColumnLayout {
    id: table

    required property GameProgressModel view

    component Line: Rectangle {
        id: line

        property var cells
        property var colors: []
        property font font: Theme.bodyFont

        implicitHeight: 34
        radius: Theme.smallGap
        color: "transparent"

        Row {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                model: line.cells

                Label {
                    required property int index
                    required property string modelData

                    width: (line.width - 2 * Theme.gap) * [0.16, 0.36, 0.16, 0.16, 0.16][index]
                    text: modelData
                    font: line.font
                    color: line.colors[index] ?? Theme.navy
                    horizontalAlignment: index > 0 ? Text.AlignRight : Text.AlignLeft
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }

    objectName: "rounds"
    spacing: 0

    Line {
        Layout.fillWidth: true
        Layout.rightMargin: Theme.gap
        cells: ["", "Start budget", "People", "Profit", "Planet"]
        colors: [Theme.muted, Theme.muted, Theme.people, Theme.profit, Theme.planet]
        font: Theme.strongFont
    }
    ScrollList {
        id: rows

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 0
        model: table.view.rows
        onVisibleChanged: positionViewAtEnd()

        delegate: Line {
            required property int index
            required property string roundText
            required property string budgetText
            required property string peopleKPI
            required property string profitKPI
            required property string planetKPI
            readonly property bool isLast: index === rows.count - 1

            width: rows.rowWidth
            cells: [roundText, budgetText, peopleKPI, profitKPI, planetKPI]
            color: isLast ? Theme.foam : index % 2 ? "transparent" : Theme.well
            font: isLast ? Theme.strongFont : Theme.bodyFont
        }
    }
    Label {
        Layout.topMargin: Theme.smallGap
        text: "The last round decides the score."
        font: Theme.captionFont
        color: Theme.muted
    }
}

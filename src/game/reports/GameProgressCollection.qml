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

        // Each column shows the row's text of its role, and the header its title, in the colour of its indicator if it
        // has one.
        readonly property var columns: [
            { role: "roundText", title: "", share: 0.16 },
            { role: "budgetText", title: "Start budget", share: 0.36 },
            { role: "peopleKPI", title: "People", indicator: "People", share: 0.16 },
            { role: "profitKPI", title: "Profit", indicator: "Profit", share: 0.16 },
            { role: "planetKPI", title: "Planet", indicator: "Planet", share: 0.16 }
        ]
        // The row, whose texts the columns take by their roles; none on the header.
        property var texts: null
        property font font: Theme.bodyFont

        implicitHeight: 34
        radius: Theme.smallGap
        color: "transparent"

        Row {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                model: line.columns

                Label {
                    required property int index
                    required property var modelData

                    objectName: modelData.role
                    width: (line.width - 2 * Theme.gap) * modelData.share
                    text: line.texts ? line.texts[modelData.role] : modelData.title
                    font: line.font
                    color: line.texts ? Theme.navy : Theme.indicatorColor[modelData.indicator] ?? Theme.muted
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
        objectName: "header"
        Layout.fillWidth: true
        Layout.rightMargin: Theme.gap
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
            required property var model
            readonly property bool isLast: index === rows.count - 1

            objectName: "row" + index
            width: rows.rowWidth
            texts: model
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

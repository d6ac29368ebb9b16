import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// For each group of the master plan: what was planned, what was built, and how well the two agree.
ColumnLayout {
    id: report

    required property MasterplanRealisationModel view

    component Figure: Label {
        Layout.preferredWidth: 76
        horizontalAlignment: Text.AlignRight
    }
    component Caption: Figure {
        font: Theme.captionFont
        color: Theme.muted
    }

    objectName: "realisation"
    spacing: Theme.smallGap
    onVisibleChanged: if (visible) view.Refresh()
    Component.onCompleted: view.Refresh()

    RowLayout {
        Layout.rightMargin: Theme.gap
        spacing: Theme.gap

        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: "Group"
        }
        Caption { text: "Planned" }
        Caption { text: "Developed" }
        Caption { text: "Overlap" }
    }

    // A list, which makes only the rows in view: a mission may have a thousand groups.
    ScrollList {
        id: rows

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentHeight
        Layout.maximumHeight: contentHeight
        model: report.view.rows

        delegate: RowLayout {
            id: row

            required property int index
            required property string name
            required property string glyph
            required property color groupColor
            required property string planned
            required property string developed
            required property string overlap
            required property real overlapShare

            objectName: "row" + index
            width: rows.rowWidth
            spacing: Theme.gap

            GroupSwatch {
                glyph: row.glyph
                tint: row.groupColor
            }
            Label {
                Layout.fillWidth: true
                text: row.name
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Figure { text: row.planned }
            Figure { text: row.developed }
            Column {
                spacing: 2

                Figure {
                    width: bar.width
                    text: row.overlap
                    font: Theme.strongFont
                }
                ProgressBar {
                    id: bar

                    width: 76
                    height: 6
                    value: row.overlapShare
                    fill: row.groupColor
                }
            }
        }
    }

    Label {
        Layout.fillWidth: true
        Layout.rightMargin: Theme.gap
        text: report.view.rows.count > 0 ? "Planned and developed are shares of the land. Overlap says how closely you kept to your plan."
                                         : "This mission has no groups to plan."
        font: Theme.captionFont
        color: Theme.muted
    }
    Item {
        Layout.fillHeight: true
    }
}

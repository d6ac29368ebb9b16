import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets
import Hexharbour.Editor

Rectangle {
    id: side

    required property EntityListModel list
    required property string glyph
    property string emptyText
    readonly property var orders: [
        { name: "sortAlphaDesc", glyph: Icons.sortAlphaDesc, text: "Z to A" },
        { name: "sortAlphaAsc", glyph: Icons.sortAlphaAsc, text: "A to Z" },
        { name: "sortNumericDesc", glyph: Icons.sortNumericDesc, text: "Newest first" },
        { name: "sortNumericAsc", glyph: Icons.sortNumericAsc, text: "Oldest first" }
    ]

    radius: Theme.radius + 4
    color: Theme.well

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.bottomMargin: 8
        visible: side.list.rows.count > 0
        spacing: 0

        RowLayout {
            Layout.rightMargin: 4
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: side.orders[side.list.order].text
                font: Theme.captionFont
                color: Theme.muted
            }
            Repeater {
                model: side.orders

                FontAwesomeButton {
                    required property int index
                    required property var modelData

                    objectName: modelData.name
                    visible: index !== side.list.order
                    glyph: modelData.glyph
                    Accessible.name: modelData.text
                    onClicked: side.list.Sort(index)
                }
            }
        }

        ScrollList {
            id: rows

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: side.list.rows

            delegate: EntityItem {
                width: rows.rowWidth
                kindGlyph: side.glyph
                onClicked: side.list.Click(index)
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: Theme.smallGap
            visible: side.list.isItemSelected
            text: "Press it again to start a new one."
            font: Theme.captionFont
            color: Theme.muted
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        visible: side.list.rows.count === 0
        spacing: Theme.smallGap

        Glyph {
            width: parent.width
            height: 56
            text: side.glyph
            size: 40
            color: Theme.outline
        }
        Label {
            width: parent.width
            text: "Nothing here yet"
            font: Theme.strongFont
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            width: parent.width
            text: side.emptyText
            font: Theme.captionFont
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

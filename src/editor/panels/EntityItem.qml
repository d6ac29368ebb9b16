import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Widgets
import Hexharbour.Editor

T.Button {
    id: row

    required property int index
    required property string name
    required property string sign
    required property color tint
    required property string details
    required property bool isSelected
    property string kindGlyph // For an entity without an icon.

    objectName: "row" + index
    implicitHeight: 52
    horizontalPadding: 8
    text: name
    hoverEnabled: true
    Keys.onReturnPressed: clicked()

    contentItem: RowLayout {
        spacing: 10

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 8
            color: row.tint.a > 0 ? row.tint : Theme.well

            IconLabel {
                anchors.fill: parent
                icon: row.sign || row.kindGlyph
                color: row.tint.a > 0 && row.tint.hslLightness <= 0.75 ? Theme.white : Theme.navy
            }
        }
        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: row.name
                font: Theme.strongFont
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            RichLabel {
                width: parent.width
                visible: markup !== ""
                markup: row.details
                font: Theme.captionFont
                color: Theme.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: row.isSelected ? Theme.foam : Theme.white
        border.color: row.isSelected ? Theme.deepSea : row.hovered || row.visualFocus ? Theme.outline : Theme.line
        border.width: row.isSelected || row.visualFocus ? 2 : 1
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

Item {
    id: row

    required property MissionEditorMenuModel view
    required property int index
    required property string name
    required property string date
    required property url picture
    required property bool isPublished
    required property string code

    objectName: "row" + index
    height: 62

    RowLayout {
        anchors.fill: parent
        spacing: Theme.smallGap

        Picture {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.rightMargin: Theme.smallGap
            source: row.picture
        }
        Column {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "name"
                width: parent.width
                text: row.name
                font: Theme.strongFont
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                text: row.date
                font: Theme.captionFont
                color: Theme.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        SecondaryButton {
            objectName: "edit"
            enabled: !row.isPublished
            glyph: row.isPublished ? Icons.lock : Icons.edit
            text: row.isPublished ? "Published" : "Edit"
            horizontalPadding: Theme.gap
            onClicked: row.view.OnClickEdit(row.index)
        }
        SecondaryButton {
            objectName: "publish"
            Layout.minimumWidth: 108
            enabled: !row.isPublished
            glyph: row.isPublished ? "" : Icons.upload
            text: row.isPublished ? row.code : "Publish"
            horizontalPadding: Theme.gap
            onClicked: row.view.OnClickPublish(row.index)
        }
        FontAwesomeButton {
            objectName: "duplicate"
            glyph: Icons.copy
            Accessible.name: "Duplicate"
            onClicked: row.view.OnClickDuplicate(row.index)
        }
        FontAwesomeButton {
            objectName: "trash"
            Layout.leftMargin: -Theme.smallGap
            glyph: Icons.trash
            normalColor: Theme.danger
            highlightColor: Qt.darker(Theme.danger, 1.3)
            Accessible.name: "Trash"
            onClicked: row.view.OnClickTrash(row.index)
        }
    }
    Rectangle {
        visible: row.index > 0
        width: parent.width
        height: 1
        color: Theme.line
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Platform
import Hexharbour.Widgets

Card {
    id: entry

    required property string title
    required property string description
    required property url picture
    required property real progress
    required property bool isCompleted

    implicitHeight: row.implicitHeight + 2 * row.anchors.margins

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        ImageProgress {
            id: indicator

            Layout.preferredWidth: 84
            Layout.preferredHeight: 84
            textureSize.width: Math.ceil(width * Stage.zoom)
            textureSize.height: Math.ceil(height * Stage.zoom)
            picture: entry.picture
            progress: entry.progress
            isCompleted: entry.isCompleted
            color: Theme.sea
            trackColor: Theme.line
        }
        ColumnLayout {
            spacing: 4

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: entry.title
                font: Theme.headingFont
            }
            Label {
                Layout.fillWidth: true
                text: entry.description
                color: Theme.muted
            }
        }
        Label {
            objectName: "percentage"
            visible: !entry.isCompleted
            text: indicator.percentage
            font: Theme.headingFont
            color: Theme.deepSea
        }
        Glyph {
            objectName: "completed"
            visible: entry.isCompleted
            text: Icons.check
            color: Theme.success
            size: 28
        }
    }
}

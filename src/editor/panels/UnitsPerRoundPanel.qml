import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets
import Hexharbour.Editor

ColumnLayout {
    id: panel

    required property UnitsPerRoundInput view

    anchors.fill: parent
    spacing: Theme.padding

    PanelForm {
        Layout.fillWidth: true
        form: panel.view
        columns: 3
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radius + 4
        color: Theme.well

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.padding

            Glyph {
                Layout.leftMargin: Theme.gap
                text: Icons.profit
                size: 44
                color: Theme.profit
            }
            ScrollColumn {
                Layout.fillWidth: true
                Layout.maximumHeight: parent.height

                RichLabel {
                    objectName: "explanation"
                    Layout.fillWidth: true
                    markup: panel.view.explanation
                    font: Theme.leadFont
                    lineHeight: 1.35
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets
import Hexharbour.Editor

// The list and the form of any kind of entity.
RowLayout {
    id: panel

    required property EntityPanelModel view
    required property string glyph
    readonly property bool isEditing: view.list.isItemSelected

    anchors.fill: parent
    spacing: Theme.padding

    EntityList {
        Layout.fillHeight: true
        Layout.preferredWidth: Math.round(panel.width * 0.31)
        list: panel.view.list
        glyph: panel.glyph
        emptyText: "Add the first " + panel.view.noun + " with the form."
    }

    ColumnLayout {
        spacing: 8

        PanelForm {
            id: fields

            Layout.fillWidth: true
            Layout.fillHeight: true
            form: panel.view
            onSubmitted: panel.view.Accept()

            Connections {
                target: panel.view

                function onReloaded() {
                    fields.contentY = 0;
                }
            }
        }

        PanelFooter {
            title: panel.view.title
            status: panel.view.status

            AcceptRemoveButtons {
                visible: panel.view.areButtonsShown
                isEditing: panel.isEditing
                onAccepted: panel.view.Accept()
                onRemoved: panel.view.Remove()
            }
        }
    }
}

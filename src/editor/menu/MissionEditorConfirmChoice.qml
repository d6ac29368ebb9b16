import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

Dialog {
    id: dialog

    required property MissionEditorConfirmChoiceModel view

    objectName: "confirmChoice"
    open: view.shown
    title: "Please confirm"
    onDismissed: view.Cancel()
    onOpenChanged: confirm.focus = true

    Label {
        objectName: "message"
        Layout.fillWidth: true
        text: dialog.view.text
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: Theme.smallGap
        spacing: Theme.gap

        SecondaryButton {
            objectName: "cancel"
            text: "Cancel"
            onClicked: dialog.view.Cancel()
        }
        PrimaryButton {
            id: confirm

            objectName: "confirm"
            glyph: Icons.check
            text: "Confirm"
            onClicked: dialog.view.Confirm()
        }
    }
}

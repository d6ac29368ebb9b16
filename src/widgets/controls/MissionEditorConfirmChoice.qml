import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// The one way to ask before anything is changed or lost. Its texts are English unless it is given the keys of translations.
Dialog {
    id: dialog

    required property MissionEditorConfirmChoiceModel view
    property string titleKey
    property bool translatesText: false // The view's text is then the key of a translation.
    property string cancelKey
    property string confirmKey

    objectName: "confirmChoice"
    open: view.shown
    title: titleKey === "" ? "Please confirm" : Translations.text(titleKey)
    onDismissed: view.Cancel()
    onOpenChanged: confirm.focus = true

    Label {
        objectName: "message"
        Layout.fillWidth: true
        text: !dialog.translatesText ? dialog.view.text : Translations.text(dialog.view.text)
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: Theme.smallGap
        spacing: Theme.gap

        SecondaryButton {
            objectName: "cancel"
            text: dialog.cancelKey === "" ? "Cancel" : Translations.text(dialog.cancelKey)
            onClicked: dialog.view.Cancel()
        }
        PrimaryButton {
            id: confirm

            objectName: "confirm"
            glyph: Icons.check
            text: dialog.confirmKey === "" ? "Confirm" : Translations.text(dialog.confirmKey)
            onClicked: dialog.view.Confirm()
        }
    }
}

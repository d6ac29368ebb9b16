import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

Dialog {
    id: dialog

    required property MissionEditorOverlay view

    objectName: "published"
    open: view.shown
    title: "Your mission is published"
    onDismissed: view.Disable()

    Label {
        Layout.fillWidth: true
        text: "Other players can play it with this code, under Custom missions. You will also find the code in your list of drafts."
    }
    InputField {
        objectName: "code"
        Layout.fillWidth: true
        implicitHeight: 72
        readOnly: true
        text: dialog.view.text
        font: Theme.displayFont
        horizontalAlignment: TextInput.AlignHCenter
    }
    PrimaryButton {
        objectName: "close"
        Layout.alignment: Qt.AlignRight
        focus: true
        glyph: Icons.check
        text: "Done"
        onClicked: dialog.view.Disable()
    }
}

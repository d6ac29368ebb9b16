import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

Dialog {
    id: dialog

    required property MissionEditorProcessingModel view
    property bool canStopWaiting: false // For work that depends on the backend, which may never answer.
    readonly property bool hasFailed: view.text !== ""

    objectName: "processing"
    open: view.shown
    cardWidth: hasFailed ? 460 : 260
    onDismissed: if (dismiss.visible) view.Disable()

    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: !dialog.hasFailed
        spacing: Theme.gap

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 24
        }
        Label {
            text: "One moment…"
            font: Theme.strongFont
        }
    }
    RowLayout {
        visible: dialog.hasFailed
        spacing: Theme.padding

        Glyph {
            text: Icons.warning
            size: 30
            color: Theme.danger
        }
        Label {
            objectName: "error"
            Layout.fillWidth: true
            text: dialog.view.text
        }
    }
    SecondaryButton {
        id: dismiss

        objectName: "dismiss"
        Layout.alignment: dialog.hasFailed ? Qt.AlignRight : Qt.AlignHCenter
        visible: dialog.hasFailed || dialog.canStopWaiting
        focus: true
        text: dialog.hasFailed ? "Close" : "Stop waiting"
        onClicked: dialog.view.Disable()
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Says, once, that the saved data was damaged and has been rebuilt, and where the damaged file lies.
Dialog {
    id: dialog

    required property DataRepairNotice notice

    objectName: "dataRepair"
    open: notice.isShown
    cardWidth: 560
    onDismissed: notice.Dismiss()

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Glyph {
            text: Icons.warning
            color: Theme.danger
        }
        LocalizedText {
            Layout.fillWidth: true
            key: "DataRepair.Title"
            font: Theme.headingFont
        }
    }
    LocalizedText {
        objectName: "outcome"
        Layout.fillWidth: true
        key: dialog.notice.outcomeKey
    }
    Repeater {
        model: dialog.notice.lostKeys

        LocalizedText {
            required property string modelData

            Layout.fillWidth: true
            key: modelData
        }
    }
    LocalizedText {
        objectName: "keptCopy"
        Layout.fillWidth: true
        key: "DataRepair.KeptCopy"
        parameters: ({ path: dialog.notice.keptCopy })
        color: Theme.muted
    }
    PrimaryButton {
        objectName: "dismiss"
        Layout.alignment: Qt.AlignRight
        key: "DataRepair.Dismiss"
        focus: true
        onClicked: dialog.notice.Dismiss()
    }
}

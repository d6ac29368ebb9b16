import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Says that a launch link waits for the backend, with a way on, or why it was not followed as it asks. Over the pause
// menu it lies in one row beneath it.
Card {
    id: card

    required property LinkNotice notice

    objectName: "linkNotice"
    anchors.horizontalCenter: parent.horizontalCenter
    y: notice.isBesideMenu ? parent.height - height - Theme.gap : Theme.topBarHeight + Theme.gap
    width: Math.min(notice.isBesideMenu ? 760 : 520, parent.width - 2 * Theme.padding)
    height: column.implicitHeight + 2 * Theme.padding
    visible: notice.isWaiting || notice.reasonKey !== ""
    border.color: notice.isWaiting ? Theme.line : Theme.danger
    border.width: 2

    InputBlocker {}

    GridLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.padding
        columns: card.notice.isBesideMenu ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            BusyIndicator {
                visible: card.notice.isWaiting
            }
            Glyph {
                visible: !card.notice.isWaiting
                text: Icons.warning
                color: Theme.danger
            }
            LocalizedText {
                objectName: "reason"
                Layout.fillWidth: true
                key: card.notice.isWaiting ? "Link.Waiting" : card.notice.reasonKey
                font: Theme.strongFont
            }
        }
        PrimaryButton {
            objectName: "playNow"
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            visible: card.notice.isWaiting
            key: "Link.PlayNow"
            glyph: Icons.play
            onClicked: card.notice.PlayNow()
        }
        SecondaryButton {
            objectName: "dismiss"
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            visible: !card.notice.isWaiting
            key: "Link.Dismiss"
            onClicked: card.notice.Dismiss()
        }
    }
}

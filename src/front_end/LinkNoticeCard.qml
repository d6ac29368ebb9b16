import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Says that a launch link waits for the backend, with a way on, or why it was not followed as it asks. While the pause
// menu is open it stands beside it.
Card {
    id: card

    required property LinkNotice notice
    readonly property real besideMenu: (parent.width + Theme.pauseMenuWidth) / 2 + Theme.gap

    objectName: "linkNotice"
    x: notice.isBesideMenu ? card.besideMenu : (parent.width - width) / 2
    y: notice.isBesideMenu ? (parent.height - height) / 2 : Theme.topBarHeight + Theme.gap
    width: Math.min(520, parent.width - (notice.isBesideMenu ? card.besideMenu : Theme.padding) - Theme.padding)
    height: column.implicitHeight + 2 * Theme.padding
    visible: notice.isWaiting || notice.reasonKey !== ""
    border.color: notice.isWaiting ? Theme.line : Theme.danger
    border.width: 2

    InputBlocker {}

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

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
            Layout.alignment: Qt.AlignRight
            visible: card.notice.isWaiting
            key: "Link.PlayNow"
            glyph: Icons.play
            onClicked: card.notice.PlayNow()
        }
        SecondaryButton {
            objectName: "dismiss"
            Layout.alignment: Qt.AlignRight
            visible: !card.notice.isWaiting
            key: "Link.Dismiss"
            onClicked: card.notice.Dismiss()
        }
    }
}

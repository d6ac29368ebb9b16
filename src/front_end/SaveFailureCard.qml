import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Says that the latest progress was not saved, without holding up play. Beside a card in the middle of the screen, it
// takes the room that the card leaves.
Card {
    id: card

    required property SaveFailureNotice notice
    readonly property int asideWidth: 240

    objectName: "saveFailure"
    x: notice.standsAside ? Theme.gap : (parent.width - width) / 2
    y: notice.standsAside ? Theme.gap : Theme.topBarHeight + Theme.gap
    width: notice.standsAside ? asideWidth : Math.min(520, parent.width - 2 * Theme.padding)
    height: column.implicitHeight + 2 * Theme.padding
    visible: notice.isShown
    border.color: Theme.danger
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

            Glyph {
                text: Icons.warning
                color: Theme.danger
            }
            LocalizedText {
                objectName: "title"
                Layout.fillWidth: true
                key: "SaveFailure.Title"
                font: Theme.strongFont
            }
        }
        LocalizedText {
            objectName: "reason"
            Layout.fillWidth: true
            key: card.notice.reasonKey
            parameters: ({ reason: card.notice.reason })
        }
        LocalizedText {
            Layout.fillWidth: true
            key: "SaveFailure.PlayOn"
            color: Theme.muted
        }
        SecondaryButton {
            objectName: "dismiss"
            Layout.alignment: Qt.AlignRight
            key: "SaveFailure.Dismiss"
            onClicked: card.notice.Dismiss()
        }
    }
}

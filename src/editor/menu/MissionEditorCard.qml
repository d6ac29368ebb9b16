import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// One way to come by a draft.
Card {
    id: card

    default property alias content: column.data
    property string title
    property string hint

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.y

    ColumnLayout {
        id: column

        x: Theme.gap + 2
        y: x
        width: parent.width - 2 * x
        spacing: Theme.smallGap

        Label {
            text: card.title
            font: Theme.strongFont
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: 2
            text: card.hint
            font: Theme.captionFont
            color: Theme.muted
        }
    }
}

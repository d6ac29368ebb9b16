import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

ColumnLayout {
    id: list

    required property ContractChipsModel view
    property string title
    property string whenEmpty

    spacing: Theme.smallGap

    Label {
        text: list.title
        font: Theme.strongFont
    }
    Label {
        Layout.fillWidth: true
        visible: list.view.chips.count === 0
        text: list.whenEmpty
        font: Theme.captionFont
        color: Theme.muted
    }
    Repeater {
        model: list.view.chips

        ContractFunction { view: list.view }
    }
}

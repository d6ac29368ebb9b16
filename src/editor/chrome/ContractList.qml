import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

// The chips of one kind under their title. A list, which makes only the chips in view: a mission may hold thousands of
// contracts. Its chips take the height that they are given, and scroll within it.
ColumnLayout {
    id: list

    required property ContractChipsModel view
    property string title
    property string whenEmpty
    property real chipsHeight: chipsWanted
    // The height that all chips would take, and that of the rest.
    readonly property real chipsWanted: chips.visible ? chips.contentHeight : 0
    readonly property real headHeight: heading.implicitHeight + (empty.visible ? empty.implicitHeight + spacing : 0)
        + (chips.visible ? spacing : 0)

    height: implicitHeight
    spacing: Theme.smallGap

    Label {
        id: heading

        text: list.title
        font: Theme.strongFont
    }
    Label {
        id: empty

        Layout.fillWidth: true
        visible: list.view.chips.count === 0
        text: list.whenEmpty
        font: Theme.captionFont
        color: Theme.muted
    }
    ScrollList {
        id: chips

        objectName: "chips"
        Layout.fillWidth: true
        Layout.rightMargin: -Theme.gap + 2
        Layout.preferredHeight: list.chipsHeight
        visible: count > 0
        model: list.view.chips

        delegate: ContractFunction {
            width: chips.rowWidth
            view: list.view
        }
    }
}

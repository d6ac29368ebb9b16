import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

Card {
    id: card

    required property MissionEditorMenuModel view

    objectName: "drafts"

    RowLayout {
        id: heading

        x: Theme.padding
        y: Theme.gap + 4
        width: parent.width - 2 * x

        Label {
            Layout.fillWidth: true
            text: "Your drafts"
            font: Theme.headingFont
        }
        Label {
            text: `${card.view.drafts.count} of ${card.view.draftLimit}`
            color: Theme.muted
        }
    }
    ScrollList {
        id: list

        property int formerCount: 0

        anchors.fill: parent
        anchors.topMargin: heading.y + heading.height + Theme.smallGap
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.smallGap
        anchors.bottomMargin: Theme.gap
        spacing: 0
        model: card.view.drafts
        // A new row is the last, and may lie out of sight.
        onCountChanged: {
            if (count === formerCount + 1)
                positionViewAtEnd();
            formerCount = count;
        }

        delegate: MissionEditorDraftItem {
            width: list.rowWidth
            view: card.view
        }
    }
    Column {
        anchors.centerIn: parent
        width: 340
        visible: card.view.drafts.count === 0
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            name: "Menus/editor"
        }
        Label {
            width: parent.width
            text: "No drafts yet. Start a new mission; it appears here once you have saved it."
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

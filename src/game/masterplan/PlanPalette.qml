import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Game
import Hexharbour.Widgets

// The bar with the brushes of the master plan, and a line that says what to do with them.
Item {
    id: root

    required property MasterPlanCanvasModel view
    readonly property bool isErasing: view.selected < 0

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: -radius
        width: hint.width + 2 * Theme.padding
        height: hint.height + Theme.smallGap + radius
        radius: Theme.radius
        color: Theme.navy

        Label {
            id: hint

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.smallGap / 2
            text: root.isErasing ? "Choose a group to plan where it should go, or drag over tiles to erase them"
                                 : "Press or drag over the tiles that you want to keep for this group"
            font: Theme.captionFont
            color: Theme.white
        }
    }

    Rectangle {
        id: bar

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.bottomBarHeight
        color: Theme.card

        InputBlocker {}

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            PlanBrush {
                objectName: "eraser"
                Layout.preferredWidth: 112
                text: "Erase"
                glyph: Icons.eraser
                tint: Theme.muted
                selected: root.isErasing
                onClicked: {
                    root.view.SelectEraser();
                    pop();
                }
            }
            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: Theme.target
                color: Theme.line
            }
            ListView {
                id: groups

                Layout.fillWidth: true
                Layout.fillHeight: true
                orientation: ListView.Horizontal
                spacing: Theme.smallGap
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.view.groups
                T.ScrollBar.horizontal: ScrollBar {}

                delegate: PlanBrush {
                    required property int index
                    required property string name
                    required property color groupColor
                    required property string planned
                    required glyph

                    objectName: "group" + index
                    y: (groups.height - height) / 2
                    width: Math.max(128, Math.min(180, (groups.width + groups.spacing) / groups.count - groups.spacing))
                    text: name
                    tint: groupColor
                    share: planned
                    selected: root.view.selected === index
                    onClicked: root.view.Select(index)
                    onSelectedChanged: if (selected) pop()
                }
            }
            PrimaryButton {
                objectName: "continue"
                text: "Continue"
                glyph: Icons.forward
                onClicked: root.view.Continue()
            }
        }
    }
}

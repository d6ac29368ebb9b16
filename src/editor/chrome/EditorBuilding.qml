import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Game as Game
import Hexharbour.Platform
import Hexharbour.Widgets

// The construction under way. Its tab slides it aside, for the tiles beneath it.
FocusScope {
    id: panel

    required property EditorBuildingModel view

    objectName: "building"
    x: Theme.gap - body.away * (body.width + Theme.gap)
    anchors.verticalCenter: parent.verticalCenter
    width: body.width
    height: body.height
    visible: view.isBuilding || body.visible
    enabled: view.isBuilding
    onEnabledChanged: if (enabled) forceActiveFocus()
    Keys.onEscapePressed: view.Cancel()
    Keys.onReturnPressed: if (accept.enabled) accept.clicked()

    EditorSlide {
        id: body

        width: Theme.sidePanelWidth - Theme.target
        height: column.implicitHeight + 2 * Theme.gap
        shown: panel.view.isOpen

        Card {
            anchors.fill: parent

            InputBlocker {}
        }
        Column {
            id: column

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.smallGap + 2

            Row {
                spacing: Theme.gap

                Game.GroupSwatch {
                    width: Theme.target
                    height: Theme.target
                    glyph: panel.view.functionTypeIcon
                    tint: panel.view.color
                }
                Label {
                    objectName: "functionName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: column.width - x
                    text: panel.view.functionName
                    font: Theme.strongFont
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            RowLayout {
                Label {
                    objectName: "amountTiles"
                    Layout.alignment: Qt.AlignBaseline
                    text: panel.view.amountTiles
                    font: Theme.titleFont
                    color: panel.view.canAccept ? Theme.success : Theme.navy
                }
                Label {
                    Layout.alignment: Qt.AlignBaseline
                    text: "tiles"
                    color: Theme.muted
                }
            }
            Label {
                width: parent.width
                height: 66 // Room for the longest, so that the buttons stay where they are.
                text: panel.view.advice
                font: Theme.captionFont
            }
            PrimaryButton {
                id: accept

                objectName: "accept"
                width: parent.width
                enabled: panel.view.canAccept
                glyph: Icons.check
                text: "Accept"
                onClicked: {
                    Sound.Play("place");
                    panel.view.Accept();
                }
            }
            SecondaryButton {
                objectName: "cancel"
                width: parent.width
                glyph: Icons.close
                text: "Cancel"
                onClicked: panel.view.Cancel()
            }
            DangerButton {
                objectName: "delete"
                width: parent.width
                glyph: Icons.trash
                text: "Delete"
                onClicked: panel.view.Delete()
            }
            Label {
                width: parent.width
                text: panel.view.hasContract ? "Delete removes the build and its contract."
                                             : "Delete removes its tiles and makes it an offer to the player again."
                font: Theme.captionFont
                color: Theme.muted
            }
        }
    }
    SecondaryButton {
        objectName: "toggle"
        x: body.width + Theme.smallGap
        y: Theme.gap
        fill: Theme.card
        glyph: panel.view.isOpen ? Icons.left : Icons.right
        Accessible.name: panel.view.isOpen ? "Slide the panel out" : "Slide the panel in"
        onClicked: panel.view.isOpen = !panel.view.isOpen
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Platform
import Hexharbour.Widgets

MenuPopup {
    id: panel

    required property SelectedFunctionModel view
    readonly property FunctionDetails details: view.details

    objectName: "selectedFunction"
    type: MenuPopupManager.SelectedFunction
    title: "In your port"
    implicitWidth: 420

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.smallGap + 2

        RowLayout {
            spacing: Theme.gap

            FunctionHeading { details: panel.details }
            Column {
                visible: panel.details.hasProduction

                Label {
                    objectName: "procent"
                    anchors.right: parent.right
                    text: panel.details.procent
                    font: Theme.headingFont
                }
                Label {
                    text: "productivity"
                    font: Theme.captionFont
                    color: Theme.muted
                }
            }
        }
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: panel.view.standstill
                font: Theme.strongFont
            }
            RowLayout {
                objectName: "preferredNeighborIcon"
                visible: panel.details.hasPreferredNeighbors

                Glyph {
                    text: Icons.heart
                    color: Theme.success
                }
                Label {
                    Layout.fillWidth: true
                    text: "It has the neighbours it prefers."
                }
            }
            ContractFacts { details: panel.details }
        }
        RowLayout {
            spacing: Theme.gap

            Reason { text: panel.view.reason }
            DangerButton {
                objectName: "demolish"
                glyph: Icons.trash
                text: "Demolish for " + panel.details.removeCost
                enabled: panel.view.canRemove
                onClicked: {
                    Sound.Play("demolish");
                    panel.view.RemoveBuild();
                }
            }
        }
    }
}

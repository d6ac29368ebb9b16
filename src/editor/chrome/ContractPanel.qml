import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

// What the port begins with: contracts, and functions that need none.
EditorSlide {
    id: panel

    required property AddContractModel addContract
    required property ContractChipsModel contracts
    required property ContractChipsModel nonContracts

    objectName: "contractPanel"
    x: Theme.gap - away * (width + Theme.gap)
    y: Theme.topBarHeight + Theme.gap
    width: Theme.sidePanelWidth
    height: parent.height - y - Theme.bottomBarHeight - Theme.gap

    Card {
        anchors.fill: parent

        InputBlocker {}
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.smallGap

        AddContract {
            Layout.fillHeight: false
            view: panel.addContract
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }
        Item {
            id: lists

            // Both lists take their chips' height while they fit. Else a shorter one keeps its height, as far as half
            // the room, and the other takes the rest.
            readonly property real room: Math.max(0, height - contracts.headHeight - nonContracts.headHeight - Theme.gap)

            Layout.fillWidth: true
            Layout.fillHeight: true

            ContractList {
                id: contracts

                objectName: "contracts"
                width: parent.width
                chipsHeight: Math.min(chipsWanted, Math.max(lists.room / 2, lists.room - nonContracts.chipsWanted))
                view: panel.contracts
                title: "Contracts"
                whenEmpty: "None yet. Add one above, then press it to place its build."
            }
            ContractList {
                id: nonContracts

                objectName: "nonContracts"
                y: contracts.height + Theme.gap
                width: parent.width
                chipsHeight: Math.min(chipsWanted, Math.max(lists.room / 2, lists.room - contracts.chipsWanted))
                view: panel.nonContracts
                title: "Without contract"
                whenEmpty: "None yet. These are waterways, towns and whatever else is simply there."
            }
        }
    }
}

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
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: -Theme.gap + 2

            ContractList {
                objectName: "contracts"
                view: panel.contracts
                title: "Contracts"
                whenEmpty: "None yet. Add one above, then press it to place its build."
            }
            ContractList {
                objectName: "nonContracts"
                view: panel.nonContracts
                title: "Without contract"
                whenEmpty: "None yet. These are waterways, towns and whatever else is simply there."
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

MenuPopup {
    id: panel

    required property OffersModel view
    required property int openContracts

    objectName: "offers"
    type: MenuPopupManager.Offers
    title: view.groupTitle ? "Offers: " + view.groupTitle : "Offers"
    implicitWidth: 1100

    RowLayout {
        anchors.fill: parent
        spacing: Theme.smallGap

        ScrollList {
            id: groups

            Layout.preferredWidth: 208
            Layout.fillHeight: true
            visible: panel.view.groups.count > 0
            model: panel.view.groups

            delegate: Choice {
                id: group

                required property int index
                required property string name
                required property string sign
                required property color tint
                required property int amount

                objectName: "group" + index
                width: groups.rowWidth
                onClicked: panel.view.PressGroup(index)

                GroupSwatch {
                    glyph: group.sign
                    tint: group.tint
                }
                Label {
                    Layout.fillWidth: true
                    text: group.name
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Badge {
                    objectName: "amount"
                    text: group.amount
                    color: group.amount > 0 ? Theme.deepSea : Theme.line
                    ink: group.amount > 0 ? Theme.white : Theme.navy
                }
            }
        }

        ScrollList {
            id: offers

            Layout.preferredWidth: 270
            Layout.fillHeight: true
            visible: details.visible
            model: panel.view.contracts
            delegate: FunctionContract {
                width: offers.rowWidth
                onClicked: panel.view.PressOffer(index)
            }
        }

        Label {
            Layout.fillWidth: true
            visible: !details.visible
            text: groups.count > 1 ? "Nobody in this group is looking for a place.\nChoose another group." : "Nobody is looking for a place in this port."
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }

        ContractDetails {
            id: details

            Layout.fillWidth: true
            Layout.fillHeight: true
            view: panel.view
            openContracts: panel.openContracts
        }
    }
}

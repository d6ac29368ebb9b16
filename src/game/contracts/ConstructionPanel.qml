import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

MenuPopup {
    id: panel

    required property ContractsModel view

    objectName: "construction"
    type: MenuPopupManager.Construction
    title: "Construction"
    implicitWidth: 700

    ColumnLayout {
        anchors.centerIn: parent
        visible: panel.view.amount === 0
        spacing: Theme.gap

        Label {
            text: "There is nothing to build yet. Accept an offer first."
            color: Theme.muted
        }
        SecondaryButton {
            objectName: "toOffers"
            Layout.alignment: Qt.AlignHCenter
            text: "See the offers"
            onClicked: panel.menu.Show(MenuPopupManager.Offers)
        }
    }

    // A list, which makes only the rows in view: a mission may hold thousands of contracts.
    ScrollList {
        id: list

        objectName: "contracts"
        anchors.fill: parent
        anchors.rightMargin: -Theme.gap
        visible: panel.view.amount > 0
        spacing: Theme.gap
        model: panel.view.rows

        delegate: Contract {
            width: list.rowWidth
            onBuild: panel.view.StartBuild(index)
            onRemove: panel.view.RemoveContract(index)
        }
    }
}

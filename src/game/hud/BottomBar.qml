import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// The four advisers, and the way to the next round.
GameCanvas {
    id: bar

    required property MenuPopupManager menu
    required property ContractsModel contracts
    required property NextRoundModel nextRound

    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.bottomBarHeight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.smallGap

        CharacterButton {
            id: offers

            objectName: "offersButton"
            portrait: "offers"
            text: "Offers"
            attentionFirstTime: true
            selected: bar.menu.shown === MenuPopupManager.Offers
            onClicked: bar.menu.Show(MenuPopupManager.Offers)

            Connections {
                target: bar.menu

                function onChanged() { offers.attentionFirstTime = false; }
            }
        }
        CharacterButton {
            objectName: "constructionButton"
            portrait: "construction"
            text: "Construction"
            selected: bar.menu.shown === MenuPopupManager.Construction
            onClicked: bar.menu.Show(MenuPopupManager.Construction)

            ConstructionButton { view: bar.contracts }
        }
        CharacterButton {
            objectName: "communicationButton"
            portrait: "communication"
            text: "Communication"
            selected: bar.menu.shown === MenuPopupManager.Communcation
            onClicked: bar.menu.Show(MenuPopupManager.Communcation)
        }
        CharacterButton {
            objectName: "dashboardButton"
            portrait: "dashboard"
            text: "Dashboard"
            enabled: bar.nextRound.current > 1
            hint: bar.nextRound.current > 1 ? "" : "After round 1"
            onClicked: bar.menu.ShowDashboard()
        }
        Item { Layout.fillWidth: true }
        NextRound { view: bar.nextRound }
    }
}

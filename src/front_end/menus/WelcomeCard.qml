import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// The card beside the panorama on the introduction and the start screen, under the game's emblem and name.
Card {
    id: card

    default property alias content: column.data

    x: Math.max(2 * Theme.padding, parent.width * 0.07)
    width: 400
    height: column.implicitHeight + 2 * column.anchors.margins

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 28
        spacing: Theme.gap

        Row {
            Layout.bottomMargin: Theme.smallGap
            spacing: Theme.gap

            GameIconView {
                width: 84
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Label {
                    text: "Hexharbour"
                    font: Theme.brandFont
                }
                LocalizedText {
                    key: "Game.Tagline"
                    color: Theme.deepSea
                    font: Theme.strongFont
                }
            }
        }
    }
}

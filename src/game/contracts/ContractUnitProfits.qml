import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// The money that a function brings and costs.
Section {
    id: section

    required property FunctionDetails details

    caption: "Money"

    Row {
        Label {
            width: section.width - figures.width
            text: "Rent it pays you\nRevenue this round\nMost revenue a round\nCost to demolish"
            lineHeight: 1.15
            wrapMode: Text.NoWrap
        }
        Label {
            id: figures

            objectName: "moneyStuff"
            text: section.details.moneyStuff
            font: Theme.strongFont
            lineHeight: 1.15
            horizontalAlignment: Text.AlignRight
        }
    }
}

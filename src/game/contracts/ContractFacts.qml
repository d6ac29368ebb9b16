import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// The details of a function, in one column or more.
Column {
    id: facts

    required property FunctionDetails details
    property alias columns: grid.columns

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Theme.gap

    Label {
        width: facts.width
        visible: text !== ""
        text: facts.details.description
    }

    Grid {
        id: grid

        readonly property real cellWidth: (facts.width + columnSpacing) / columns - columnSpacing

        columns: 1
        columnSpacing: Theme.padding + 4
        rowSpacing: Theme.gap

        ContractUnits {
            objectName: "inputs"
            width: grid.cellWidth
            caption: facts.details.selected ? "Takes in this round" : "Takes in each round"
            units: facts.details.inputs
        }
        ContractUnits {
            objectName: "outputs"
            width: grid.cellWidth
            caption: "Puts out"
            units: facts.details.outputs
        }
        Section {
            width: grid.cellWidth
            visible: !facts.details.hasProduction && facts.details.rentMark !== ""
            caption: "Handles no cargo"

            UnitLine {
                width: parent.width
                unitIcon: facts.details.rentMark
                label: "Its rent counts for Profit."
            }
        }
        ContractGroupCollections {
            width: grid.cellWidth
            caption: "Needs somewhere in the port"
            groups: facts.details.requiredGroups
        }
        ContractGroupCollections {
            width: grid.cellWidth
            caption: "Must touch"
            groups: facts.details.requiredNeighbors
        }
        ContractGroupCollections {
            width: grid.cellWidth
            caption: "Handles 10% more next to"
            groups: facts.details.preferredNeighbors
        }
        ContractUnitProfits {
            width: grid.cellWidth
            details: facts.details
        }
        ContractUnits {
            objectName: "profits"
            width: grid.cellWidth
            caption: "Earns on"
            units: facts.details.profits
        }
        ContractUnits {
            objectName: "planets"
            width: grid.cellWidth
            caption: "Weighs on the planet"
            units: facts.details.planets
        }
    }
}

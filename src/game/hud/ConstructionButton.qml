import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// The number of open contracts, on the adviser who builds them.
Badge {
    id: badge

    required property ContractsModel view

    objectName: "amount"
    x: 40
    y: -4
    text: view.amount
    color: view.amount > 0 ? Theme.accent : Theme.line
    ink: Theme.navy

    Pulse {
        id: pulse

        target: badge
    }
    Connections {
        target: badge.view

        function onContractAdded() { pulse.restart(); }
    }
}

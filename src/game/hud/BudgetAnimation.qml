import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// Each booking drifts down from the budget and fades within a second.
Item {
    id: origin

    required property BudgetModel view

    Connections {
        target: origin.view

        function onBooked(amount: string, isCost: bool) {
            floating.createObject(origin, { text: amount, ink: isCost ? Theme.danger : Theme.success, line: origin.children.length });
        }
    }

    Component {
        id: floating

        Badge {
            id: change

            property int line
            property real age

            y: line * (height + 2) + 30 * age
            opacity: 1 - age
            color: Theme.card

            NumberAnimation on age {
                to: 1
                duration: 1000
                onFinished: change.destroy()
            }
        }
    }
}

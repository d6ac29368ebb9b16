import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

ReportCard {
    id: list

    required property UnitListModel view

    Repeater {
        model: list.view.rows

        UnitLine {
            required property string icon
            required property string name
            required property string amount

            width: list.lineWidth
            unitIcon: icon
            label: name
            value: amount
        }
    }
}

import QtQuick
import Hexharbour.Widgets
import Hexharbour.Editor

Column {
    id: choices

    required property MultiDropdownModel control

    objectName: control.objectName
    spacing: Theme.smallGap

    Repeater {
        model: choices.control.rows

        Dropdown {
            id: row

            required property int index
            required property int choice

            objectName: "choice" + index
            width: choices.width
            options: choices.control.options
            hasMarkup: true
            currentIndex: choice
            ink: choice > 0 ? Theme.navy : Theme.muted
            onChosen: option => choices.control.Choose(row.index, option)
        }
    }
}

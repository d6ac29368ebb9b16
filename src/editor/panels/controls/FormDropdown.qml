import QtQuick
import Hexharbour.Widgets
import Hexharbour.Editor

Dropdown {
    required property DropdownModel control

    objectName: control.objectName
    options: Array.from(control.options)
    hasMarkup: true
    currentIndex: control.index
    invalid: control.problem !== ""
    ink: currentIndex > 0 ? Theme.navy : Theme.muted
    onChosen: option => control.Choose(option)
}

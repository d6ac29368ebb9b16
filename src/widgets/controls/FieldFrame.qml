import QtQuick
import Hexharbour.Widgets

// The ground of everything that takes a value.
Rectangle {
    property bool active: false
    property bool invalid: false

    radius: Theme.radius
    color: enabled ? Theme.white : Theme.well
    border.color: invalid ? Theme.danger : active ? Theme.deepSea : Theme.outline
    border.width: active || invalid ? 2 : 1
}

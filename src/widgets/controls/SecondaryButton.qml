import QtQuick
import Hexharbour.Widgets

// Any other action. Checked, it is the chosen one of a row of tabs.
BaseButton {
    fill: checked ? Theme.deepSea : Theme.foam
    ink: checked ? Theme.white : Theme.navy
}

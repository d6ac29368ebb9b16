import QtQuick
import Hexharbour.Widgets

// An action that loses something.
BaseButton {
    fill: Theme.dangerWell
    ink: Theme.danger
}

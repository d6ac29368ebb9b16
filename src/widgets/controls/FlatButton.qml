import QtQuick
import Hexharbour.Widgets

// A link or a minor action.
BaseButton {
    fill: "transparent"
    ink: Theme.deepSea
    raised: false
}

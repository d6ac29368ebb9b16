import QtQuick
import Hexharbour.Widgets

// The next thing to press. One at a time.
BaseButton {
    fill: Theme.accent
}

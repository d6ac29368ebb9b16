import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// Why the button beside it cannot be pressed.
Label {
    objectName: "reason"
    Layout.fillWidth: true
    font: Theme.captionFont
    color: Theme.danger
}

import QtQuick
import Hexharbour.Widgets

Rectangle {
    id: bar

    property real value: 0 // From 0 to 1.
    property color fill: Theme.sea

    implicitWidth: 160
    implicitHeight: 10
    radius: height / 2
    color: Theme.line

    Rectangle {
        visible: bar.value > 0
        width: Math.max(height, bar.width * Math.min(bar.value, 1))
        height: bar.height
        radius: bar.radius
        color: bar.fill
    }
}

import QtQuick
import QtQuick.Templates as T
import Hexharbour.Widgets

// Shown whenever there is more to see.
T.ScrollBar {
    id: bar

    property color color: Theme.outline

    implicitWidth: 10
    implicitHeight: 10
    padding: 2
    minimumSize: 0.1
    visible: size < 0.999

    contentItem: Rectangle {
        radius: 3
        color: bar.pressed ? Theme.deepSea : bar.color
    }
}

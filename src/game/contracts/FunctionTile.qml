import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// A function's glyph on its colour, with a lock while it cannot be had.
GroupSwatch {
    id: tile

    property bool locked: false

    implicitWidth: 42
    implicitHeight: 42
    border.color: Qt.darker(tint, 1 / 0.7)
    border.width: 2

    Rectangle {
        objectName: "locked"
        visible: tile.locked
        x: tile.width - width + 3
        y: tile.height - height + 3
        width: 20
        height: 20
        radius: 10
        color: Theme.navy

        Glyph {
            anchors.centerIn: parent
            text: Icons.lock
            size: 12
            color: Theme.white
        }
    }
}

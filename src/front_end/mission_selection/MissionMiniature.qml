import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Platform
import Hexharbour.Widgets

// A mission's dot in the row of progress: the further the player has come, the taller it stands.
Item {
    id: dot

    required property SelectMissionController tile
    readonly property bool isAvailable: tile.progress === SelectMissionController.Available
    readonly property real blink: blinking.value

    objectName: "dot" + tile.number
    anchors.verticalCenter: parent.verticalCenter
    width: 8
    height: [8, 12, 16, 20][tile.progress] * (0.7 + 0.3 * blink)
    opacity: 0.5 + 0.5 * blink

    // Software draws a rounded rectangle from pieces that part along a seam wherever the window's scale makes them a
    // fraction of a pixel. The dot is drawn unscaled, in whole pixels of the window.
    Rectangle {
        anchors.centerIn: parent
        width: Math.round(dot.width * Stage.zoom)
        height: Math.round(dot.height * Stage.zoom)
        scale: 1 / Stage.zoom
        radius: Math.floor(width / 2)
        color: [Theme.outline, Theme.white, Theme.shallows, Theme.star][dot.tile.progress]
    }
    Wave {
        id: blinking

        running: dot.visible && dot.isAvailable
        period: 2200
        eased: true
    }
}

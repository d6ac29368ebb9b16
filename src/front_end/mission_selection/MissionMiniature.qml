import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// A mission's dot in the row of progress: the further the player has come, the taller it stands.
Rectangle {
    id: dot

    required property SelectMissionController tile
    readonly property bool isAvailable: tile.progress === SelectMissionController.Available
    readonly property real blink: blinking.value

    objectName: "dot" + tile.number
    anchors.verticalCenter: parent.verticalCenter
    width: 8
    height: [8, 12, 16, 20][tile.progress] * (0.7 + 0.3 * blink)
    radius: 4
    color: [Theme.outline, Theme.white, Theme.shallows, Theme.star][tile.progress]
    opacity: 0.5 + 0.5 * blink

    Wave {
        id: blinking

        running: dot.visible && dot.isAvailable
        period: 2200
        eased: true
    }
}

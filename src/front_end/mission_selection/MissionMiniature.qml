import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// A mission's dot in the row of progress: the further the player has come, the taller it stands.
Rectangle {
    id: dot

    required property SelectMissionController tile
    readonly property bool isAvailable: tile.progress === SelectMissionController.Available
    property real blink: 1

    objectName: "dot" + tile.number
    anchors.verticalCenter: parent.verticalCenter
    width: 8
    height: [8, 12, 16, 20][tile.progress] * (0.7 + 0.3 * blink)
    radius: 4
    color: [Theme.outline, Theme.white, Theme.shallows, Theme.star][tile.progress]
    opacity: 0.5 + 0.5 * blink

    SequentialAnimation {
        running: dot.visible && dot.isAvailable
        loops: Animation.Infinite

        NumberAnimation { target: dot; property: "blink"; from: 0; to: 1; duration: 1100; easing.type: Easing.InOutSine }
        NumberAnimation { target: dot; property: "blink"; from: 1; to: 0; duration: 1100; easing.type: Easing.InOutSine }
    }
}

import QtQuick
import Hexharbour.Widgets

// The game's emblem on the open sea, with room beneath it.
Rectangle {
    default property alias content: below.data

    color: Theme.deepSea

    InputBlocker {}

    Column {
        id: emblem

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -64
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 168
            height: 168
            name: "logo"
        }
        Label {
            text: "Hexharbour"
            font: Theme.displayFont
            color: Theme.white
        }
    }

    Column {
        id: below

        anchors.top: emblem.bottom
        anchors.topMargin: Theme.padding
        width: parent.width
        spacing: Theme.gap
    }
}

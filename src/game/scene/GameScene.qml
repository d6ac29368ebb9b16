import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

Item {
    id: scene

    objectName: "gameScene"
    z: Theme.contentLayer

    Rectangle {
        anchors.fill: parent
        color: Theme.sea
    }

    Hud {
        anchors.fill: parent
    }
}

import QtQuick
import Hexharbour.Widgets

Splash {
    objectName: "loadingScreen"
    z: Theme.loadingLayer

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.sand
    }
}

import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// Holds the bars and their panels, which step aside while a function is being placed.
FocusScope {
    id: bars

    property bool isBuilding: false
    property bool isCovered: false
    // How far the bars have slid out of the window, from 0 to 1.
    readonly property real away: 1 - opacity

    anchors.fill: parent
    opacity: isBuilding ? 0 : 1
    visible: opacity > 0
    enabled: !isBuilding && !isCovered

    Behavior on opacity {
        NumberAnimation { duration: 1000 / 4 }
    }

    InputBlocker {
        z: 1
        visible: bars.opacity < 1
    }
}

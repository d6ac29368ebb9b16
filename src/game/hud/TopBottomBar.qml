import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// Holds the bars and their panels, which step aside while a function is being placed.
FocusScope {
    id: bars

    property bool isBuilding: false
    property bool isCovered: false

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

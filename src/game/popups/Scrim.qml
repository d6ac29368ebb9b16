import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// Dims the scene behind a popup, and blocks it from the moment the popup is asked for.
Rectangle {
    property bool shown: false

    anchors.fill: parent
    color: Theme.scrim
    opacity: shown ? 1 : 0
    visible: shown || opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.fadeTime }
    }

    InputBlocker {}
}

import QtQuick
import Hexharbour.Game

// What it holds is hidden until the board is complete, and can be pressed once it has faded in.
Item {
    required property GameController controller

    opacity: controller.isBoardComplete ? 1 : 0
    visible: opacity > 0
    enabled: opacity === 1

    Behavior on opacity {
        NumberAnimation { duration: 500 }
    }
}

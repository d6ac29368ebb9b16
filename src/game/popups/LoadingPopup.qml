import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

FullScreenPopup {
    id: popup

    required property GameController controller

    objectName: "loading"
    type: PopupManager.Loading
    title: "Preparing the port"
    closable: false
    implicitWidth: 380
    implicitHeight: 132

    BoardProgress {
        width: parent.width
        controller: popup.controller
    }
}

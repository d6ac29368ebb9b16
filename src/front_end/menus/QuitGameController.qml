import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Kept hidden: Escape and the window's own button quit the game.
FlatButton {
    required property StartGameView view

    objectName: "quit"
    visible: false
    key: "Start.Quit"
    onClicked: view.OnClickExitGame()
}

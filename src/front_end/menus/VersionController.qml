import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Label {
    required property StartGameView view

    objectName: "version"
    text: view.versionText
    font: Theme.captionFont
    color: Theme.muted
}

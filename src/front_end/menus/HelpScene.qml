import QtQuick
import Hexharbour.FrontEnd

MenuPage {
    objectName: "helpPage"
    titleKey: "Help.Title"

    HelpBook {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1000)
        height: Math.min(parent.height, 420)
    }
}

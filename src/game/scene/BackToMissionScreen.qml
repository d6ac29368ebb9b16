import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

SecondaryButton {
    required property GameController controller

    objectName: "backToMissions"
    glyph: Icons.back
    onClicked: controller.BackToMissionScreen()
}

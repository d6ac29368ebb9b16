import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

TileFrame {
    required property StartMissionEditorController controller

    objectName: "editor"
    text: Translations.text("Missions.Editor")
    picture: "qrc:/content/pictures/Menus/editor.svg"
    pictureShare: 0.42
    onClicked: controller.OnClickOpenMissionEditor()

    LocalizedText {
        Layout.fillWidth: true
        Layout.fillHeight: true
        key: "Missions.Editor.Text"
        color: Theme.muted
    }
    TileAction {
        Layout.fillWidth: true
        key: "Missions.Editor.Open"
        glyph: Icons.edit
    }
}

import QtQuick
import Hexharbour.Editor

Item {
    id: root

    required property EditorPopups popups

    EditorPopup {
        objectName: "settingsPanel"
        popups: root.popups
        type: EditorPopups.Settings
        title: "Settings"
        hint: "The frame of the mission."
    }
}

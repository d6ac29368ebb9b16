import QtQuick
import Hexharbour.Editor

// One of the scene's canvases. It has the keyboard while it is the current one and no dialog lies over it.
FocusScope {
    required property MapEditorController controller
    required property int canvas
    property bool isCovered: false

    anchors.fill: parent
    visible: controller.currentCanvas === canvas
    enabled: visible && !isCovered
    onEnabledChanged: if (enabled) forceActiveFocus()
}

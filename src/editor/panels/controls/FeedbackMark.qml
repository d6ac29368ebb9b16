import QtQuick
import Hexharbour.Widgets

// Fades in while a control's content is valid.
Glyph {
    property bool shown

    objectName: "feedback"
    text: Icons.check
    size: 13
    color: Theme.success
    opacity: shown ? 1 : 0

    Behavior on opacity {
        id: fade

        NumberAnimation { duration: 1000 / (fade.targetValue > 0 ? 5 : 8) }
    }
}

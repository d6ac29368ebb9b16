import QtQuick
import Hexharbour.Editor

// Shows what it holds while its toggle is on.
CanvasGroupAlpha {
    required property EditorToggle toggle

    anchors.fill: parent
    shown: toggle.checked
}

import QtQuick
import Hexharbour.Platform
import Hexharbour.Widgets

// A card that drops from a control while `active`. It lies on the stage itself, so that no panel clips it.
// (A Popup would not follow the stage's zoom.)
Loader {
    id: sheet

    required property Item control
    property real cardWidth
    property real cardHeight
    property Component content

    // Something beside the card was pressed.
    signal dismissed

    parent: Stage.root
    anchors.fill: parent
    z: Theme.overlayLayer

    sourceComponent: InputBlocker {
        id: backdrop

        readonly property point origin: sheet.control.mapToItem(Stage.root, 0, sheet.control.height + 4)

        onPressed: sheet.dismissed()

        Card {
            x: Math.min(backdrop.origin.x, backdrop.width - width - Theme.gap)
            y: Math.min(backdrop.origin.y, backdrop.height - height - Theme.gap)
            width: sheet.cardWidth
            height: sheet.cardHeight
            radius: Theme.radius
            border.color: Theme.outline

            Loader {
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                sourceComponent: sheet.content
            }
        }
    }
}

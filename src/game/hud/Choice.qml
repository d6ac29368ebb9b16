import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Game
import Hexharbour.Platform
import Hexharbour.Widgets

// One of a list of which one is selected. Its children are laid out in a row.
T.Button {
    id: choice

    default property alias content: row.data
    required property bool isSelected

    implicitHeight: Math.max(Theme.target, row.implicitHeight + 2 * Theme.smallGap)
    hoverEnabled: true
    onPressed: Sound.Play("press")
    Keys.onReturnPressed: clicked()

    background: Rectangle {
        radius: Theme.radius
        color: choice.isSelected || choice.hovered ? Theme.foam : Theme.well
        border.color: choice.visualFocus ? Theme.navy : Theme.deepSea
        border.width: choice.visualFocus ? 3 : choice.isSelected ? 2 : 0

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.leftMargin: Theme.smallGap
            anchors.rightMargin: Theme.smallGap + 2
            spacing: Theme.smallGap + 2
        }
    }
}

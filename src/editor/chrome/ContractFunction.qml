import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Game as Game
import Hexharbour.Widgets

SecondaryButton {
    id: chip

    required property ContractChipsModel view
    required property int index
    required property string name
    required property string functionTypeIcon
    required property color tint
    required property bool isPlaced

    objectName: "chip" + index
    leftPadding: 4
    rightPadding: Theme.gap
    // A long name takes a second line rather than being cut.
    implicitHeight: Math.max(Theme.target, implicitContentHeight + 12)
    text: name
    fill: Theme.well
    onClicked: view.ContractFunction_OnClickEvent(index)

    contentItem: RowLayout {
        spacing: 8

        Game.GroupSwatch {
            glyph: chip.functionTypeIcon
            tint: chip.tint
        }
        Label {
            Layout.fillWidth: true
            text: chip.text
            font: Theme.strongFont
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Label {
            objectName: "state"
            text: chip.isPlaced ? "Placed" : "Place"
            font: Theme.captionFont
            color: chip.isPlaced ? Theme.success : Theme.deepSea
        }
        Glyph {
            Layout.leftMargin: -3
            text: chip.isPlaced ? Icons.check : Icons.right
            size: 11
            color: chip.isPlaced ? Theme.success : Theme.deepSea
        }
    }
}

import QtQuick
import Hexharbour.Widgets

Row {
    id: pair

    // Of an entity that exists. Otherwise there is only what was typed to remove.
    property bool isEditing

    signal accepted
    signal removed

    spacing: 8

    BaseButton {
        objectName: "remove"
        text: pair.isEditing ? "Remove" : "Discard"
        glyph: pair.isEditing ? Icons.trash : ""
        fill: "transparent"
        ink: pair.isEditing ? Theme.danger : Theme.deepSea
        raised: false
        onClicked: pair.removed()
    }
    PrimaryButton {
        objectName: "accept"
        text: pair.isEditing ? "Accept" : "Add"
        glyph: pair.isEditing ? Icons.check : Icons.add
        onClicked: pair.accepted()
    }
}

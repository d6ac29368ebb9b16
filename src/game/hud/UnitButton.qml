import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

Choice {
    id: button

    required property int index
    required property string unitIcon
    required property string name

    objectName: "unit" + index

    UnitGlyph { markup: button.unitIcon }
    Label {
        Layout.fillWidth: true
        text: button.name.trim()
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}

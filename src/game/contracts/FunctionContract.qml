import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// The button of an offer.
Choice {
    id: offer

    required property int index
    required property string functionName
    required property string functionTypeName
    required property string functionIcon
    required property color tileContent
    required property bool multiContracts
    required property int amountBuilds
    required property int amountContracts
    required property bool locked

    objectName: "offer" + index

    FunctionTile {
        glyph: offer.functionIcon
        tint: offer.tileContent
        locked: offer.locked
    }
    ColumnLayout {
        spacing: 1

        Label {
            Layout.fillWidth: true
            text: offer.functionName
            font: Theme.strongFont
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Note { text: offer.functionTypeName }
        Note { text: `${offer.amountBuilds} built · ${offer.amountContracts} accepted` }
    }
    Glyph {
        objectName: "multiContracts"
        visible: offer.multiContracts
        text: Icons.copy
        size: 14
        color: Theme.muted
    }
}

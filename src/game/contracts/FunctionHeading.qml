import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// Which function it is, how large, and what it costs to build.
RowLayout {
    id: heading

    required property FunctionDetails details

    spacing: Theme.gap

    FunctionTile {
        glyph: heading.details.tileIcon
        tint: heading.details.tileContent
        locked: heading.details.locked
    }
    ColumnLayout {
        spacing: 1

        Label {
            objectName: "functionName"
            Layout.fillWidth: true
            text: heading.details.functionName
            font: Theme.strongFont
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Note {
            text: `${heading.details.amountTiles} ${heading.details.amountTiles === 1 ? "hex" : "hexes"} · ${heading.details.functionTypeName}`
        }
    }
    Label {
        objectName: "buildCost"
        visible: !heading.details.selected
        text: heading.details.buildCost
        font: Theme.headingFont
    }
}

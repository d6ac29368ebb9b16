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
            objectName: "size"
            // A size below one is no size on the board.
            readonly property string hexes: heading.details.amountTiles < 1 ? "No hexes" : heading.details.amountTiles === 1 ? "1 hex" : `${heading.details.amountTiles} hexes`

            text: `${hexes} · ${heading.details.functionTypeName}`
        }
    }
    Label {
        objectName: "buildCost"
        visible: !heading.details.selected
        text: heading.details.buildCost
        font: Theme.headingFont
    }
}

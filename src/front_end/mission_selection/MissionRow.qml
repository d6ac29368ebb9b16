import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// A row of tiles with room at both ends, so that each can be scrolled to the middle.
MissionSelectionScrollRect {
    id: row

    property real position // From 0, the first tile in the middle, to 1.
    property real scrollSensitivity // Pixels for each of the three lines of a wheel's notch.
    readonly property real spacerWidth: (width - Theme.missionTileWidth) / 2

    function scrollTo(offset: real) {
        contentX = originX + Math.max(0, Math.min(offset, contentWidth - width));
    }

    function place() {
        scrollTo(position * (contentWidth - width));
    }

    function reveal(tile: Item) {
        if (tile.activeFocus && !(tile as TileFrame).down)
            scrollTo(Math.max(tile.x + tile.width + spacing - width, Math.min(contentX, tile.x - spacing)) - originX);
    }

    objectName: "row"
    y: (parent.height - height - 32) * 0.4
    width: parent.width
    height: Math.min(parent.height - 32, 392)
    spacing: Theme.padding
    // Every tile exists all the time, for the keyboard to reach.
    displayMarginBeginning: 100000
    displayMarginEnd: 100000
    currentIndex: -1
    onContentWidthChanged: Qt.callLater(place)
    onPositionChanged: Qt.callLater(place)

    header: Item { width: row.spacerWidth }
    footer: Item { width: row.spacerWidth }

    WheelHandler {
        onWheel: wheel => {
            const lines = (wheel.angleDelta.x + wheel.angleDelta.y) / 40;
            row.scrollTo(row.contentX - row.originX - lines * row.scrollSensitivity);
        }
    }
}

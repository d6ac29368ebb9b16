import QtQuick
import Hexharbour.Widgets

// A row of tiles with room at both ends, so that each can be scrolled to the middle.
MissionSelectionScrollRect {
    id: row

    default property alias tiles: line.data
    property real position // From 0, the first tile in the middle, to 1.
    property real scrollSensitivity // Pixels for each of the three lines of a wheel's notch.
    readonly property Item focused: Window.activeFocusItem

    function scrollTo(offset: real) {
        contentX = Math.max(0, Math.min(offset, line.width - width));
    }

    function place() {
        line.forceLayout();
        forceLayout();
        scrollTo(position * (line.width - width));
    }

    // Keeps the keyboard's place in view. A tile that is being pressed must not move from under the pointer.
    function reveal(item) {
        let tile = item;
        while (tile && tile.parent !== line)
            tile = tile.parent;
        if (tile && item.focusReason !== Qt.MouseFocusReason)
            scrollTo(Math.max(tile.x + tile.width + line.spacing - width, Math.min(contentX, tile.x - line.spacing)));
    }

    objectName: "row"
    y: (parent.height - height - 32) * 0.4
    width: parent.width
    height: Math.min(parent.height - 32, 392)
    handleColor: Qt.alpha(Theme.foam, 0.7)
    currentIndex: -1
    onContentWidthChanged: placing.restart()
    onVisibleChanged: place()
    onPositionChanged: placing.restart()
    onFocusedChanged: reveal(focused)

    // All tiles exist all the time, for the keyboard to reach. The list only scrolls over their width.
    model: 1
    delegate: Item { width: Math.max(line.width, Theme.missionTileWidth) }

    Row {
        id: line

        parent: row.contentItem
        leftPadding: (row.width - Theme.missionTileWidth) / 2
        rightPadding: leftPadding
        spacing: Theme.padding
    }

    // Not from within the list's own layout.
    Timer {
        id: placing

        interval: 1
        onTriggered: row.place()
    }
    WheelHandler {
        onWheel: wheel => {
            const lines = (wheel.angleDelta.x + wheel.angleDelta.y) / 40;
            row.scrollTo(row.contentX - lines * row.scrollSensitivity);
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Hexharbour.Widgets

// A row of cards, which take `cardHeight`. The handle of its bar is as long as the share of them that is in view.
ListView {
    id: list

    readonly property MissionSelectionScrollRectSettings settings: MissionSelectionScrollRectSettings {}
    property color handleColor: Theme.outline
    readonly property real cardHeight: height - Theme.padding

    orientation: ListView.Horizontal
    spacing: Theme.gap
    clip: true
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.horizontal: ScrollBar {
        objectName: "scrollBar"
        color: list.handleColor
        horizontalPadding: list.settings.totalScrollbarPadding / 2
        minimumSize: list.settings.extraHandleWidth / Math.max(1, list.width)
    }
}

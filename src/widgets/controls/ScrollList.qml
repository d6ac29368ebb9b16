import QtQuick
import QtQuick.Templates as T
import Hexharbour.Widgets

// A vertical list. Its delegates take `rowWidth`, which leaves room for the bar.
ListView {
    readonly property real rowWidth: width - Theme.gap

    clip: true
    spacing: Theme.smallGap
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}
}

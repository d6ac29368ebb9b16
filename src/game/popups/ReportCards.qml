import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// `ReportCard`s of one size, side by side. A RowLayout that is filled while hidden would leave them on one spot.
Row {
    readonly property real cardWidth: (width + spacing) / children.length - spacing
    readonly property real cardHeight: Math.max(...Array.from(children, card => card.implicitHeight))

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: Theme.gap
}

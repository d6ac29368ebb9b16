import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// A line of small print under a name.
Label {
    Layout.fillWidth: true
    font: Theme.captionFont
    color: Theme.muted
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
}

import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// Holds `Page`s, of which one shows. It is back on the first whenever it appears.
FocusScope {
    property int current: 0
    // Pages that follow each other shrink and grow; those behind tabs only fade.
    property bool tabbed: true

    onVisibleChanged: if (!visible) current = 0
}

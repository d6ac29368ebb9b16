import QtQuick
import Hexharbour.Widgets

// Something that slides off the screen. Place it by `away`, which runs from 0 to 1. It takes no input on its way out.
FocusScope {
    property bool shown: true
    property real away: shown ? 0 : 1

    visible: away < 1
    enabled: shown

    Behavior on away {
        NumberAnimation { duration: Theme.slideTime }
    }
}

import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// A figure under its caption. It shrinks where it is short of room.
Card {
    property alias caption: small.text
    property alias text: large.text

    implicitWidth: Math.max(small.width, Math.ceil(fullSize.advanceWidth) + 1) + 2 * Theme.gap
    implicitHeight: 48
    radius: Theme.radius

    Label {
        id: small

        x: Theme.gap
        y: 4
        font: Theme.captionFont
        color: Theme.muted
    }
    Label {
        id: large

        x: Theme.gap
        y: 20
        width: parent.width - 2 * x
        height: fullSize.height
        font: Theme.headingFont
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
    TextMetrics {
        id: fullSize

        text: large.text
        font: Theme.headingFont
    }
}

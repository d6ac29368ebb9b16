import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Platform
import Hexharbour.Widgets

// A glyph over its caption. That of the current screen is lit.
T.Button {
    id: button

    property string key
    property string glyph
    property bool current: false
    readonly property color ink: current ? Theme.navy : Theme.white

    Layout.fillHeight: true
    implicitWidth: Math.max(80, caption.implicitWidth + 2 * Theme.gap)
    text: Translations.text(key)
    hoverEnabled: true
    onPressed: Sound.Play("press")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        Glyph {
            y: 11
            width: parent.width
            text: button.glyph
            color: button.current ? Theme.deepSea : Theme.shallows
            size: 19
        }
        Label {
            id: caption

            y: 34
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            font: Theme.captionFont
            color: button.ink
        }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.bottomMargin: 5
            radius: Theme.radius
            color: button.current ? Theme.sand : Qt.alpha(Theme.white, button.hovered || button.down ? 0.12 : 0)

            FocusRing {
                visible: button.visualFocus
                border.color: Theme.white
            }
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Hexharbour.Widgets

T.Switch {
    id: toggle

    property string key // Of a translation, in place of a `text`.

    text: key ? Translations.text(key) : ""
    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: Math.max(Theme.target, implicitContentHeight)
    leftPadding: track.width + Theme.gap

    indicator: Rectangle {
        id: track

        y: (toggle.height - height) / 2
        width: 52
        height: 30
        radius: height / 2
        color: toggle.checked && toggle.enabled ? Theme.deepSea : Theme.outline

        Rectangle {
            x: 3 + toggle.visualPosition * (track.width - width - 6)
            y: 3
            width: 24
            height: 24
            radius: 12
            color: Theme.white

            Behavior on x {
                NumberAnimation { duration: Theme.fadeTime }
            }
            Glyph {
                anchors.centerIn: parent
                text: toggle.checked ? Icons.check : Icons.close
                color: track.color
                size: 12
            }
        }
        FocusRing {
            visible: toggle.visualFocus
            radius: height / 2
        }
    }

    contentItem: Label {
        text: toggle.text
        verticalAlignment: Text.AlignVCenter
    }
}

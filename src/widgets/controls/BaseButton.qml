import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Platform
import Hexharbour.Widgets

// What all buttons share: a glyph, a text or both on a raised face. Use one of its kinds.
T.Button {
    id: button

    property string key // Of a translation, in place of a `text`.
    property string glyph
    property color fill: Theme.foam
    property color ink: Theme.navy
    property bool raised: true
    readonly property color shownInk: enabled ? ink : Theme.muted
    readonly property int lift: raised && enabled && !down ? 3 : 0

    text: key ? Translations.text(key) : ""
    implicitWidth: text ? implicitContentWidth + leftPadding + rightPadding : Theme.target
    implicitHeight: Theme.target
    horizontalPadding: text ? 16 : 0
    bottomPadding: lift
    font: Theme.strongFont
    hoverEnabled: true
    onPressed: Sound.Play("press")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        implicitWidth: face.implicitWidth

        RowLayout {
            id: face

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 8

            Glyph {
                visible: text !== ""
                text: button.glyph
                color: button.shownInk
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: button.text
                font: button.font
                color: button.shownInk
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: button.lift ? Qt.darker(button.fill, 1.25) : "transparent"

        Rectangle {
            width: parent.width
            height: parent.height - button.lift
            radius: parent.radius
            color: {
                if (!button.enabled)
                    return button.raised ? Theme.well : "transparent";
                return button.hovered || button.down ? Qt.tint(button.fill, Qt.alpha(button.ink, 0.08)) : button.fill;
            }
        }
        FocusRing {
            visible: button.visualFocus
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Game
import Hexharbour.Widgets

// One choice of the palette: a group with its share of the map, or the eraser.
T.Button {
    id: brush

    property string glyph
    property color tint
    property string share
    property bool selected

    function pop() {
        popping.restart();
    }

    implicitHeight: 60
    horizontalPadding: 8
    Keys.onReturnPressed: clicked()

    background: Rectangle {
        radius: Theme.radius
        color: Theme.well

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: brush.selected ? parent.height : 0
            visible: height > 0
            radius: parent.radius
            color: Qt.tint(Theme.card, Qt.alpha(brush.tint, 0.16))
            border.color: brush.tint
            border.width: 3

            Behavior on height {
                NumberAnimation { duration: 333 }
            }
        }
        FocusRing {
            visible: brush.visualFocus
        }
    }

    contentItem: RowLayout {
        spacing: Theme.smallGap

        GroupSwatch {
            glyph: brush.glyph
            tint: brush.tint

            NumberAnimation on scale {
                id: popping

                running: false
                from: 1.2
                to: 1
                duration: 133
            }
        }
        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: brush.text
                font: brush.share ? Theme.captionFont : Theme.strongFont
                lineHeight: 0.9
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                objectName: "share"
                visible: text !== ""
                text: brush.share
                font: Theme.strongFont
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Platform
import Hexharbour.Widgets

// A card of the mission selection: a picture on the water, a title, and beneath that what it holds.
T.Button {
    id: frame

    default property alias content: column.data
    property url picture
    property real dimming: 0
    property real pictureShare: 0.52
    property alias overlay: overlay.data // On the picture, and never dimmed.

    width: Theme.missionTileWidth
    hoverEnabled: true
    onPressed: Sound.Play("press")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Card {
        color: frame.down ? Theme.foam : Theme.card

        Rectangle {
            anchors.fill: parent
            z: 1
            visible: frame.visualFocus
            radius: parent.radius
            color: "transparent"
            border.color: Theme.navy
            border.width: 3
        }
    }

    contentItem: Item {
        opacity: 1 - 0.7 * frame.dimming

        Rectangle {
            id: water

            x: 8
            y: 8
            width: parent.width - 16
            height: Math.round(parent.height * frame.pictureShare)
            radius: Theme.radius

            gradient: Gradient {
                GradientStop { position: 0; color: Theme.foam }
                GradientStop { position: 1; color: Theme.shallows }
            }

            Picture {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) - Theme.padding
                height: width
                scale: frame.hovered && frame.enabled ? 1.05 : 1
                source: width > 0 ? frame.picture : ""

                Behavior on scale {
                    NumberAnimation { duration: Theme.fadeTime }
                }
            }
        }
        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: 16
            anchors.topMargin: water.y + water.height + Theme.gap
            spacing: 4

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: frame.text
                font: Theme.headingFont
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    Item {
        id: overlay

        z: 1
        x: water.x
        y: water.y
        width: water.width
        height: water.height
    }
}

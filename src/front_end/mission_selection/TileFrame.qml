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

        // Software paints a rounded gradient again as a whole shape, and a pulse along the tile's sides would make it
        // do so at every step: only the bands at the top and the bottom hold the rounded corners, the one between them
        // is a plain gradient.
        Item {
            id: water

            readonly property Gradient sea: Gradient {
                GradientStop { position: 0; color: Theme.foam }
                GradientStop { position: 1; color: Theme.shallows }
            }

            x: 8
            y: 8
            width: parent.width - 16
            height: Math.round(parent.height * frame.pictureShare)

            component Band: Item {
                property bool rounded: true

                width: water.width
                clip: true

                Rectangle {
                    y: -parent.y
                    width: water.width
                    height: water.height
                    radius: parent.rounded ? Theme.radius : 0
                    gradient: water.sea
                }
            }

            Band {
                height: Theme.radius
            }
            Band {
                y: Theme.radius
                height: water.height - 2 * Theme.radius
                rounded: false
            }
            Band {
                y: water.height - height
                height: Theme.radius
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

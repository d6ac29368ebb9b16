import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

TileFrame {
    id: card

    required property SelectMissionController tile
    readonly property bool isOpen: tile.lock === SelectMissionController.Open

    objectName: "mission" + tile.number
    text: Translations.text(tile.titleKey)
    picture: tile.icon
    dimming: 1 - tile.brightness
    enabled: tile.interactable
    onClicked: tile.StartMission()

    overlay: [
        HexBadge {
            x: 4
            y: 6
            width: 38
            height: 38
            color: card.isOpen ? Theme.navy : Theme.muted

            Label {
                anchors.centerIn: parent
                text: card.tile.number
                font: Theme.headingFont
                color: Theme.white
            }
        },
        // Pulses on a mission that opened at once and has stars still to give; on one that opens before the player's
        // eyes it fades in with the rest and stays. It is drawn in strips along the edges, so that a step of the pulse
        // paints again only those and not the picture within.
        Item {
            id: blinker

            readonly property int line: 3
            // Deep enough for the rounded corners.
            readonly property int band: Math.max(Theme.radius, line)

            objectName: "blinker"
            anchors.fill: parent
            visible: card.tile.lock !== SelectMissionController.Closed && card.tile.stars === 0
            opacity: card.tile.blinks ? 0.15 + 0.85 * blinking.value : card.tile.brightness

            component Strip: Item {
                clip: true

                Rectangle {
                    x: -parent.x
                    y: -parent.y
                    width: blinker.width
                    height: blinker.height
                    radius: Theme.radius
                    color: "transparent"
                    border.color: Theme.accent
                    border.width: blinker.line
                }
            }

            Strip {
                width: blinker.width
                height: blinker.band
            }
            Strip {
                y: blinker.height - height
                width: blinker.width
                height: blinker.band
            }
            Strip {
                y: blinker.band
                width: blinker.line
                height: blinker.height - 2 * blinker.band
            }
            Strip {
                x: blinker.width - width
                y: blinker.band
                width: blinker.line
                height: blinker.height - 2 * blinker.band
            }
            Wave {
                id: blinking

                running: blinker.visible && card.tile.blinks
                period: 2200
                eased: true
            }
        },
        Padlock {
            anchors.centerIn: parent
            visible: !card.isOpen
            opening: card.tile.lock === SelectMissionController.Opening
            progress: card.tile.brightness
        },
        LocalizedText {
            x: 8
            y: card.height - height - 24
            width: parent.width - 16
            visible: card.tile.lock === SelectMissionController.Closed
            key: "Missions.Locked"
            font: Theme.captionFont
            color: Theme.muted
        }
    ]

    Row {
        objectName: "duration"
        visible: card.tile.durationKey !== ""
        spacing: Theme.smallGap

        Glyph {
            height: duration.height
            text: Icons.clock
            color: Theme.muted
            size: 15
        }
        LocalizedText {
            id: duration

            key: card.tile.durationKey
            color: Theme.muted
        }
    }
    Item {
        Layout.fillHeight: true
    }
    ScoreLine {
        stars: card.tile.stars
        score: card.tile.highScore
    }
    TileAction {
        Layout.fillWidth: true
        visible: card.tile.highScore === "" && card.tile.lock !== SelectMissionController.Closed
        color: Theme.accent
        key: "Missions.Play"
        glyph: Icons.play
    }
}

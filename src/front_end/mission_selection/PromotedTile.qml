import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

TileFrame {
    id: card

    required property CustomMissionController tile

    text: tile.name
    picture: tile.icon
    pictureShare: 0.42
    enabled: tile.status === CustomTile.Normal
    onClicked: tile.StartMission()

    ColumnLayout {
        visible: card.tile.status === CustomTile.Normal
        spacing: Theme.smallGap

        Item {
            Layout.fillHeight: true
        }
        ScoreLine {
            stars: card.tile.stars
            score: card.tile.score
        }
        TileAction {
            Layout.fillWidth: true
            key: "Missions.Play"
            glyph: Icons.play
        }
    }
    TileWorking {
        visible: card.tile.status === CustomTile.Working
    }
    LocalizedText {
        objectName: "error"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: card.tile.status === CustomTile.Error
        key: card.tile.errorKey
        color: Theme.danger
    }
}

import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// The player's name over their group and organisation.
Column {
    id: info

    required property PlayerNames player

    component Detail: LocalizedText {
        font: Theme.captionFont
        color: Theme.shallows
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    objectName: "profileInfo"

    Label {
        objectName: "displayName"
        width: info.width
        text: info.player.displayName
        font: Theme.strongFont
        color: Theme.white
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Row {
        Detail {
            id: group

            objectName: "group"
            width: Math.min(implicitWidth, Math.max(info.width / 2, info.width - organisation.implicitWidth))
            key: "Menu.Group"
            parameters: ({ group: info.player.group })
        }
        Detail {
            id: organisation

            objectName: "organisation"
            width: info.width - group.width
            key: "Menu.Organisation"
            parameters: ({ organisation: info.player.organisation })
        }
    }
}

import QtQuick
import Hexharbour.Game
import Hexharbour.Widgets

// The groups that a function needs or likes.
Section {
    id: section

    required property var groups

    visible: repeater.count > 0

    Flow {
        width: section.width
        spacing: Theme.smallGap

        Repeater {
            id: repeater

            model: section.groups

            Row {
                id: item

                required property string groupName
                required property string icon
                required property color tile

                spacing: Theme.smallGap

                FunctionTile {
                    width: 28
                    height: 28
                    glyph: item.icon
                    tint: item.tile
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 160)
                    rightPadding: Theme.smallGap
                    text: item.groupName
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

// Opens the panel of one kind of entity, and tells how many there are.
FlatButton {
    id: button

    required property EditorPopups popups
    required property int type
    property int number: -1 // None for a panel without a list.

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 100
    horizontalPadding: 0
    onClicked: popups.Button_OnClick(type)

    contentItem: Item {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            spacing: Theme.smallGap

            Glyph {
                height: 22
                text: button.glyph
                size: 21
                color: Theme.deepSea
            }
            Rectangle {
                visible: button.number >= 0
                width: Math.max(height, count.implicitWidth + Theme.gap)
                height: 22
                radius: height / 2
                color: button.number > 0 ? Theme.deepSea : Theme.line

                Label {
                    id: count

                    objectName: "number"
                    anchors.centerIn: parent
                    text: button.number
                    font: Theme.captionFont
                    color: button.number > 0 ? Theme.white : Theme.navy
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 32
            text: button.text
            font: Theme.strongFont
        }
    }
}

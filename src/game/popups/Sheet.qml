import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// A popup in the form of a card with a title, room for tabs, and a cross that closes it as Escape does.
Popup {
    id: sheet

    default property alias content: body.data
    property alias title: heading.text
    property alias tabs: tabRow.data
    property bool closable: true

    signal exit

    Keys.onEscapePressed: if (closable) exit()

    Card {
        anchors.fill: parent

        InputBlocker {}

        RowLayout {
            id: header

            x: Theme.padding
            y: Theme.smallGap + 2
            width: parent.width - x - y
            height: Theme.target
            spacing: Theme.gap

            Label {
                id: heading

                objectName: "title"
                Layout.fillWidth: true
                font: Theme.headingFont
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Row {
                id: tabRow

                spacing: Theme.smallGap
            }
            FontAwesomeButton {
                objectName: "close"
                visible: sheet.closable
                glyph: Icons.close
                onClicked: sheet.exit()
            }
        }

        Item {
            id: body

            anchors.fill: parent
            anchors.topMargin: header.y + header.height + Theme.smallGap
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            anchors.bottomMargin: Theme.gap + 4
        }
    }
}

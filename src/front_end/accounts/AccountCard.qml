import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// A form on a card, beside a strip of sea with the game's emblem and a few words.
Card {
    id: card

    default property alias content: form.data
    property alias aside: words.data
    property bool showsAside: true
    readonly property int margin: 28

    width: (showsAside ? sea.width : 0) + 480
    height: Math.max(showsAside ? 400 : 0, form.implicitHeight + 2 * margin)

    Rectangle {
        id: sea

        width: 270
        height: card.height
        visible: card.showsAside
        radius: card.radius
        color: Theme.deepSea

        // Squares the corners that meet the form.
        Rectangle {
            anchors.right: parent.right
            width: parent.radius
            height: parent.height
            color: parent.color
        }
        Picture {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 72
            name: "AccountWaves"
        }
        ColumnLayout {
            id: words

            x: card.margin
            y: card.margin
            width: parent.width - 2 * card.margin
            spacing: Theme.gap

            GameIconView {
                objectName: "gameIcon"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 112
                Layout.preferredHeight: 112
            }
        }
    }

    ColumnLayout {
        id: form

        anchors.fill: parent
        anchors.margins: card.margin
        anchors.leftMargin: (card.showsAside ? sea.width : 0) + card.margin
        spacing: Theme.gap
    }
}

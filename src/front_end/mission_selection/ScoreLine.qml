import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// The foot of a tile: the stars earned, if any, and the high score.
RowLayout {
    id: line

    property int stars
    property string score

    visible: score !== ""

    Stars {
        objectName: "stars"
        visible: line.stars > 0
        earned: line.stars
        size: 26
    }
    Column {
        Layout.fillWidth: true

        LocalizedText {
            anchors.right: parent.right
            key: "Missions.Best"
            font: Theme.captionFont
            color: Theme.muted
        }
        Label {
            objectName: "highScore"
            anchors.right: parent.right
            text: line.score
            font: Theme.headingFont
        }
    }
}

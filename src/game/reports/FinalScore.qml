import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Platform
import Hexharbour.Widgets

// The score rolls, and then the stars light up.
Rectangle {
    id: result

    required property ScoreEndAnimation view
    required property StarView stars

    radius: Theme.cardRadius
    color: Theme.deepSea

    Connections {
        target: result.view

        function onAnimationEnded() {
            pulse.restart();
            if (result.stars.stars > 0)
                Sound.Play("stars");
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gap

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Your score"
            font: Theme.headingFont
            color: Theme.foam
        }
        Label {
            id: digits

            objectName: "finalScore"
            Layout.alignment: Qt.AlignHCenter
            text: result.view.scoreText
            font: Theme.displayFont
            color: Theme.white

            Pulse {
                id: pulse

                target: digits
                size: 1.3
                rate: 4
            }
        }
        Stars {
            id: row

            objectName: "stars"
            Layout.alignment: Qt.AlignHCenter
            size: 60
            earned: result.view.hasEnded ? result.stars.stars : 0
        }
        Row {
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: result.stars.thresholds.length

                Label {
                    required property int index

                    width: (row.width + row.spacing) / 3
                    text: result.stars.thresholds[index]
                    font: Theme.captionFont
                    color: Theme.foam
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}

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
            // As wide as the widest digits, so that the rolling ones neither shake the card nor loop its layout.
            Layout.preferredWidth: text.length * Math.max(...Array.from("0123456789", figure => widest.advanceWidth(figure)))
            horizontalAlignment: Text.AlignHCenter
            text: result.view.scoreText
            font: Theme.displayFont
            color: Theme.white

            FontMetrics {
                id: widest

                font: digits.font
            }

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

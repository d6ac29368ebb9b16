import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// How far the board is made.
ColumnLayout {
    id: progress

    required property GameController controller

    spacing: Theme.gap

    Blink {
        Layout.alignment: Qt.AlignHCenter

        Label {
            text: "Reclaiming land from the sea…"
            font: Theme.strongFont
        }
    }
    ProgressBar {
        objectName: "boardProgress"
        Layout.fillWidth: true
        value: progress.controller.boardProgress
    }
}

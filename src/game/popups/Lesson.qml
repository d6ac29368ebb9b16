import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// A page of the intro: a picture, and what the harbour master says about it.
Page {
    id: lesson

    default property alias content: column.data
    property alias picture: drawing.name

    RowLayout {
        anchors.fill: parent
        spacing: Theme.padding + 4

        Picture {
            id: drawing

            Layout.preferredWidth: 360
            Layout.preferredHeight: 270
        }
        ScrollColumn {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(implicitHeight, lesson.height)

            ColumnLayout {
                id: column

                Layout.fillWidth: true
                spacing: Theme.gap
            }
        }
    }
}

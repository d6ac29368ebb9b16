import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// Below a form: how things stand, and its buttons.
Rectangle {
    id: footer

    default property alias buttons: row.data
    property string title
    property string status

    Layout.fillWidth: true
    implicitHeight: Theme.target + 16
    radius: Theme.radius + 4
    color: Theme.well

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: 8
        spacing: 8

        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: footer.title
                font: Theme.strongFont
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                objectName: "status"
                width: parent.width
                visible: text !== ""
                text: footer.status
                font: Theme.captionFont
                color: Theme.muted
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}

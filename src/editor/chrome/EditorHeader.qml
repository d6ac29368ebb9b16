import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// The dark bar along the top: where one is, and the buttons that it holds.
Rectangle {
    id: header

    default property alias content: row.data
    property string title
    property string subtitle
    property real rightMargin: Theme.gap

    width: parent.width
    height: Theme.topBarHeight
    color: Theme.navy

    InputBlocker {}

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: header.rightMargin
        spacing: Theme.smallGap + 2

        Picture {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            name: "Menus/editor"
        }
        Column {
            Layout.fillWidth: true

            Label {
                objectName: "title"
                width: parent.width
                text: header.title
                font: Theme.headingFont
                color: Theme.white
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Label {
                objectName: "subtitle"
                text: header.subtitle
                font: Theme.captionFont
                color: Theme.shallows
            }
        }
    }
}

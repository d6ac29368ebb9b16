import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Why something failed or cannot be done. Without a `key` it is hidden.
Rectangle {
    id: notice

    property alias key: label.key
    property bool isError: true

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + Theme.padding
    visible: key !== ""
    radius: Theme.radius
    color: isError ? Theme.dangerWell : Theme.sand

    RowLayout {
        id: row

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gap

        Glyph {
            text: notice.isError ? Icons.warning : Icons.info
            color: label.color
        }
        LocalizedRichText {
            id: label

            objectName: "message"
            Layout.fillWidth: true
            color: notice.isError ? Theme.danger : Theme.navy
        }
    }
}

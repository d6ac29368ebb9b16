import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// The notice of this round's incident.
Rectangle {
    id: notice

    required property IncidentModel view

    objectName: "incidentNotice"
    visible: view.isActive
    implicitHeight: row.implicitHeight + 2 * Theme.smallGap + 4
    radius: Theme.radius
    color: Theme.cautionWell

    RowLayout {
        id: row

        x: Theme.gap
        width: parent.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Glyph {
            text: Icons.warning
            color: Theme.caution
        }
        Label {
            Layout.fillWidth: true
            text: notice.view.incidentText
            maximumLineCount: 7
            elide: Text.ElideRight
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// Fills the rest of a tile while its mission is being fetched.
Item {
    objectName: "working"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Column {
        anchors.centerIn: parent
        spacing: Theme.smallGap

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        LocalizedText {
            key: "Missions.Working"
            color: Theme.muted
        }
    }
}

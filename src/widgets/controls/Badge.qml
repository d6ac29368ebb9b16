import QtQuick
import Hexharbour.Widgets

// A short number in a pill.
Rectangle {
    property alias text: label.text
    property alias ink: label.color

    implicitWidth: Math.max(height, label.implicitWidth + Theme.gap)
    implicitHeight: 22
    radius: height / 2
    color: Theme.navy

    Label {
        id: label

        anchors.centerIn: parent
        font: Theme.captionFont
        color: Theme.white
    }
}

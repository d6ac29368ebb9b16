import QtQuick
import Hexharbour.Widgets

// A screen under the menu bar: a heading on the dimmed panorama, and beneath it what it holds.
Item {
    id: page

    default property alias content: body.data
    property string titleKey
    readonly property int headingHeight: 68

    z: Theme.contentLayer

    Rectangle {
        anchors.fill: parent

        gradient: Gradient {
            GradientStop { position: 0.2; color: Qt.alpha(Theme.deepSea, 0.88) }
            GradientStop { position: 0.7; color: Qt.alpha(Theme.deepSea, 0.3) }
        }
    }
    LocalizedText {
        y: Theme.topBarHeight
        width: parent.width
        height: page.headingHeight
        visible: key !== ""
        key: page.titleKey
        font: Theme.titleFont
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.margins: Theme.padding
        anchors.topMargin: Theme.topBarHeight + page.headingHeight
    }
}

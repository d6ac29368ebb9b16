import QtQuick
import Hexharbour.Widgets

// One of the two tabs of the mission selection. It reaches over the margins of its page, heading included.
Item {
    id: tab

    property bool takesInput
    property alias titleKey: title.key
    property alias otherTabKey: otherTab.key
    property alias otherTabGlyph: otherTab.glyph
    property alias offersOtherTab: otherTab.visible

    signal otherTabChosen

    anchors.fill: parent
    anchors.leftMargin: -Theme.padding
    anchors.rightMargin: -Theme.padding
    visible: opacity > 0

    InputBlocker {
        z: 1
        anchors.topMargin: otherTab.y
        visible: !tab.takesInput
    }
    LocalizedText {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: otherTab.verticalCenter
        font: Theme.titleFont
        color: Theme.white
    }
    SecondaryButton {
        id: otherTab

        objectName: "otherTab"
        anchors.right: parent.right
        anchors.rightMargin: Theme.padding
        anchors.bottom: parent.top
        anchors.bottomMargin: Theme.gap
        onClicked: tab.otherTabChosen()
    }
}

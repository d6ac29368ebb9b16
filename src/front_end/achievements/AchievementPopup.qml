import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Card {
    id: popup

    required property AchievementPopupSpawner spawner
    required property int index
    required property string title
    required property url picture
    required property real alpha
    required property bool isGone

    objectName: "achievementPopup" + index
    width: 340
    height: 84
    visible: !isGone
    opacity: alpha
    color: Theme.navy
    border.color: Theme.star
    border.width: 2

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        Picture {
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            source: popup.picture
        }
        ColumnLayout {
            spacing: 2

            LocalizedText {
                key: "Achievements.Unlocked"
                font: Theme.captionFont
                color: Theme.star
            }
            Label {
                Layout.fillWidth: true
                text: popup.title
                font: Theme.strongFont
                color: Theme.white
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: popup.spawner.OnPointerEnter(popup.index)
        onExited: popup.spawner.OnPointerExit(popup.index)
        onClicked: popup.spawner.OnClick(popup.index)
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

MenuPage {
    id: scene

    required property AchievementsController view

    objectName: "achievementsScene"
    titleKey: "Achievements.Title"

    ScrollColumn {
        x: (parent.width - width + Theme.gap) / 2
        width: Math.min(parent.width, 1000)
        height: parent.height

        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Layout.bottomMargin: Theme.smallGap

            Repeater {
                model: scene.view.entries

                AchievementEntry {
                    required property int index

                    objectName: "entry" + index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }

    Card {
        objectName: "noAchievements"
        anchors.centerIn: parent
        width: 460
        height: empty.implicitHeight + 3 * Theme.padding
        visible: scene.view.entries.count === 0

        ColumnLayout {
            id: empty

            anchors.centerIn: parent
            width: parent.width - 3 * Theme.padding
            spacing: Theme.gap

            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 112
                Layout.preferredHeight: 112
                name: "AchievementIcon"
            }
            LocalizedText {
                Layout.alignment: Qt.AlignHCenter
                key: "Achievements.None"
                font: Theme.headingFont
            }
            LocalizedRichText {
                Layout.fillWidth: true
                key: "Achievements.None.Hint"
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}

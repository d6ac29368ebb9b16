import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

MenuPage {
    id: scene

    required property MissionSelectionScreenController tabs
    required property MissionSelectionController missions
    required property SelectCustomMissionController customMissions
    required property StartMissionEditorController editor
    required property StartMissionByCodeController byCode

    objectName: "missionSelection"

    MissionTab {
        objectName: "standardTab"
        opacity: scene.tabs.normalAlpha
        takesInput: scene.tabs.normalTakesInput
        titleKey: "Missions.Title"
        otherTabKey: "Missions.Custom"
        otherTabGlyph: Icons.custom
        offersOtherTab: scene.missions.offersCustomMissions
        onOtherTabChosen: scene.tabs.GotoCustom()

        MissionRow {
            id: standardRow

            position: scene.missions.posToSet
            scrollSensitivity: 5 * missionTiles.count

            Repeater {
                id: missionTiles

                model: scene.missions.tiles

                MissionTile {
                    height: standardRow.cardHeight
                }
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: standardRow.bottom
            anchors.topMargin: Theme.smallGap
            width: dots.width + 2 * Theme.padding
            height: 32
            radius: height / 2
            color: Theme.navy
            visible: missionTiles.count > 0

            Row {
                id: dots

                anchors.centerIn: parent
                height: parent.height
                spacing: Theme.gap

                Repeater {
                    model: scene.missions.tiles

                    MissionMiniature {}
                }
            }
        }
    }

    MissionTab {
        objectName: "customTab"
        opacity: scene.tabs.customAlpha
        takesInput: scene.tabs.customTakesInput
        titleKey: "Missions.Custom"
        otherTabKey: "Missions.Standard"
        otherTabGlyph: Icons.anchor
        offersOtherTab: scene.customMissions.offersNormalMissions
        onOtherTabChosen: scene.tabs.GotoNormal()

        MissionRow {
            id: customRow

            position: scene.customMissions.posToSet
            scrollSensitivity: 5 * (promotedTiles.count + 4)

            EditorTile {
                height: customRow.cardHeight
                controller: scene.editor
            }
            CodeTile {
                height: customRow.cardHeight
                controller: scene.byCode
            }
            Repeater {
                id: promotedTiles

                model: scene.customMissions.promoted

                PromotedTile {
                    required property int index

                    objectName: "promoted" + index
                    height: customRow.cardHeight
                }
            }
        }
    }
}

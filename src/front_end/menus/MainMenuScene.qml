import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Item {
    id: scene

    required property MainMenuController controller
    required property PlayerNames player
    required property EndpointWatcherModel watcher

    objectName: "menuBar"
    z: Theme.menuLayer

    Rectangle {
        width: parent.width
        height: Theme.topBarHeight + 4
        color: Theme.shadow
    }
    Rectangle {
        width: parent.width
        height: Theme.topBarHeight
        color: Theme.navy

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.gap
            spacing: 2

            GameIconView {
                Layout.preferredWidth: Theme.target
                Layout.preferredHeight: Theme.target
                Layout.rightMargin: Theme.gap
            }
            Label {
                Layout.fillWidth: true
                visible: !scene.controller.showsProfileInfo
                text: "Hexharbour"
                font: Theme.headingFont
                color: Theme.white
            }
            ProfileInfo {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: scene.controller.showsProfileInfo
                player: scene.player
            }
            EndpointWatcherView {
                Layout.leftMargin: Theme.gap
                Layout.rightMargin: Theme.gap
                view: scene.watcher
            }
            MenuBarButton {
                objectName: "missions"
                key: "Menu.Missions"
                glyph: Icons.anchor
                current: scene.controller.highlighted === MainMenuController.MissionSelection
                onClicked: scene.controller.OnClickSelectMission()
            }
            MenuBarButton {
                objectName: "achievements"
                visible: scene.controller.showsAchievements
                key: "Menu.Achievements"
                glyph: Icons.trophy
                current: scene.controller.highlighted === MainMenuController.Achievements
                onClicked: scene.controller.OnClickAchievements()
            }
            MenuBarButton {
                objectName: "leaderboard"
                visible: scene.controller.showsLeaderboard
                key: "Menu.Leaderboard"
                glyph: Icons.ranking
                onClicked: scene.controller.OnClickLeaderboard()
            }
            MenuBarButton {
                objectName: "help"
                visible: scene.controller.showsHelp
                key: "Menu.Help"
                glyph: Icons.help
                current: scene.controller.highlighted === MainMenuController.Help
                onClicked: scene.controller.OnClickHelp()
            }
            MenuBarButton {
                objectName: "settings"
                key: "Menu.Settings"
                glyph: Icons.settings
                current: scene.controller.highlighted === MainMenuController.Settings
                onClicked: scene.controller.OnClickSettings()
            }
            MenuBarButton {
                objectName: "profile"
                visible: scene.controller.showsProfile
                key: "Menu.Profile"
                glyph: Icons.profile
                current: scene.controller.highlighted === MainMenuController.Profile
                onClicked: scene.controller.OnClickProfile()
            }
            MenuBarButton {
                objectName: "logout"
                visible: scene.controller.showsLogout
                key: "Menu.Logout"
                glyph: Icons.logout
                current: scene.controller.highlighted === MainMenuController.Logout
                onClicked: scene.controller.OnClickLogout()
            }
        }
    }
}

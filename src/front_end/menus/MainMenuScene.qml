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
                objectName: "title"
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
            Repeater {
                model: scene.controller.buttons

                MenuBarButton {
                    required property string name
                    required property string textKey
                    required property string glyphName
                    required property bool isShown
                    required property bool isCurrent

                    objectName: name
                    visible: isShown
                    key: textKey
                    glyph: Icons[glyphName]
                    current: isCurrent
                    onClicked: scene.controller.OnClickButton(name)
                }
            }
        }
    }
}

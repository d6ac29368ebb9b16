import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// A step of the intro, of one or more `Lesson`s.
FullScreenPopup {
    id: popup

    default property alias lessons: pages.data
    required property GameController controller
    property string nextText: "Next"
    readonly property bool isLastPage: pages.current === pages.children.length - 1

    implicitWidth: 820
    implicitHeight: 424

    content: [
        Pages {
            id: pages

            width: parent.width
            height: buttons.y - Theme.gap
            tabbed: false
        },
        RowLayout {
            id: buttons

            anchors.bottom: parent.bottom
            width: parent.width

            FlatButton {
                objectName: "skip"
                text: "Skip the introduction"
                onClicked: popup.controller.SkipIntro()
            }
            Item { Layout.fillWidth: true }
            PrimaryButton {
                objectName: "next"
                focus: true
                text: popup.isLastPage ? popup.nextText : "Next"
                glyph: Icons.forward
                onClicked: popup.isLastPage ? popup.exit() : ++pages.current
            }
        }
    ]
}

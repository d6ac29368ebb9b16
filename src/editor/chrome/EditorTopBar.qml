import QtQuick
import Hexharbour.Editor
import Hexharbour.Widgets

EditorSlide {
    id: bar

    required property EditorBarModel view
    required property MissionEditorController controller
    required property MissionEditorFromClipboardModel clipboard
    property string notice

    function tell(text: string) {
        notice = text;
        noticeTime.restart();
    }

    objectName: "topBar"
    y: -away * height
    width: parent.width
    height: Theme.topBarHeight
    shown: view.shown
    enabled: view.interactable

    EditorHeader {
        title: bar.controller.missionName
        subtitle: noticeTime.running ? bar.notice : "Mission editor"
        rightMargin: Theme.target + 2 * Theme.gap // For the minimise button, which stays when the bar goes.

        SecondaryButton {
            objectName: "save"
            glyph: Icons.save
            text: "Save"
            onClicked: bar.controller.OnClickSave()
        }
        PrimaryButton {
            objectName: "playTest"
            glyph: Icons.play
            text: "Play-test"
            onClicked: bar.controller.OnClickPlayTest()
        }
        SecondaryButton {
            objectName: "export"
            glyph: Icons.paste
            text: "Export"
            onClicked: bar.clipboard.OnClickSaveToClipboard()
        }
        SecondaryButton {
            objectName: "exit"
            glyph: Icons.logout
            text: "Exit"
            onClicked: bar.controller.OnClickExitEditor()
        }
    }

    Timer {
        id: noticeTime

        interval: 5000
    }
    Connections {
        target: bar.controller

        function onSaved() { bar.tell("Your work is saved."); }
        function onMissionChanged() { noticeTime.stop(); }
    }
    Connections {
        target: bar.clipboard

        function onExported(isLastSave: bool) {
            bar.tell(isLastSave ? "It is on the clipboard as you last saved it." : "It is on the clipboard.");
        }
    }
}

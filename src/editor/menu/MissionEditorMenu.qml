import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

Rectangle {
    id: menu

    required property MissionEditorMenuModel view
    required property MissionEditorFromClipboardModel clipboard
    // Not every system tells of what was copied while another window had the focus.
    readonly property bool isWindowActive: Window.active

    objectName: "draftMenu"
    anchors.fill: parent
    onIsWindowActiveChanged: if (isWindowActive) clipboard.Detect()

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.sea }
        GradientStop { position: 1; color: Theme.deepSea }
    }

    EditorHeader {
        title: "Mission editor"
        subtitle: "Design a port of your own, try it out and share it"

        SecondaryButton {
            objectName: "close"
            glyph: Icons.logout
            text: "Close editor"
            onClicked: menu.view.OnClickCloseEditor()
        }
    }

    RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + Theme.padding
        width: Math.min(parent.width - 2 * Theme.padding, 1100)
        height: parent.height - y - Theme.padding
        spacing: Theme.padding

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: Theme.sidePanelWidth
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap + 2

            MissionEditorCard {
                title: "Start from scratch"
                hint: "An empty quay, waiting for your ideas."

                PrimaryButton {
                    objectName: "newMission"
                    Layout.fillWidth: true
                    glyph: Icons.add
                    text: "New mission"
                    onClicked: menu.view.OnClickNewMission()
                }
            }
            MissionEditorCard {
                title: "Build on a published mission"
                hint: "Its code of six characters gives you a copy of your own to edit."

                RowLayout {
                    spacing: Theme.smallGap

                    InputField {
                        objectName: "code"
                        Layout.fillWidth: true
                        placeholderText: "Mission code"
                        text: menu.view.code
                        onTextEdited: menu.view.code = text
                        onAccepted: if (fetch.enabled) fetch.clicked()
                    }
                    SecondaryButton {
                        id: fetch

                        objectName: "fetch"
                        enabled: menu.view.canFetch
                        glyph: Icons.download
                        text: "Fetch"
                        onClicked: menu.view.OnClickFetchFromServer()
                    }
                }
            }
            MissionEditorCard {
                objectName: "import"
                visible: menu.clipboard.offersImport
                color: Theme.sand
                title: "A mission is on your clipboard"
                hint: "Add it to your drafts?"

                RowLayout {
                    spacing: Theme.smallGap

                    SecondaryButton {
                        objectName: "create"
                        Layout.fillWidth: true
                        fill: Theme.card
                        glyph: Icons.paste
                        text: "Create draft"
                        onClicked: menu.clipboard.OnClickCreateMission()
                    }
                    FlatButton {
                        objectName: "cancel"
                        text: "Cancel"
                        onClicked: menu.clipboard.OnClickCancel()
                    }
                }
            }
        }
        MissionEditorDraftList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            view: menu.view
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Item {
    id: scene

    required property ProfileController view

    objectName: "profileScene"
    z: Theme.contentLayer

    component Selection: Dropdown {
        required property SelectionView view
        required property string captionKey

        Layout.fillWidth: true
        enabled: view.interactable
        options: [...view.options]
        currentIndex: view.currentIndex
        text: options[currentIndex] ?? Translations.text(captionKey)
        onChosen: index => view.Choose(index)
    }

    MenuPage {
        anchors.fill: parent
        z: 0
        visible: !scene.view.showsWelcome
        titleKey: "Profile.Title"
    }

    AccountCard {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: showsAside ? 0 : Theme.topBarHeight / 2
        showsAside: scene.view.showsWelcome
        aside: LocalizedRichText {
            objectName: "welcome"
            Layout.fillWidth: true
            key: "Profile.Welcome"
            parameters: ({ user: scene.view.user })
            font: Theme.titleFont
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 4
            elide: Text.ElideRight
        }

        InputForm {}

        RowLayout {
            Layout.fillHeight: false
            visible: scene.view.showsWelcome
            spacing: Theme.gap

            SecondaryButton {
                objectName: "back"
                glyph: Icons.back
                onClicked: scene.view.OnClickBack()
            }
            LocalizedText {
                Layout.fillWidth: true
                key: "Profile.Choose"
                font: Theme.titleFont
            }
        }
        Notice {
            id: noGroup

            objectName: "noGroup"
            key: scene.view.organisations.options.length === 0 ? "Profile.NoGroup" : ""
            isError: false
        }
        LocalizedText {
            Layout.fillWidth: true
            visible: !noGroup.visible
            key: "Profile.Intro"
            color: Theme.muted
        }
        Captioned {
            key: "Profile.Organisation"

            Selection {
                objectName: "organisation"
                view: scene.view.organisations
                captionKey: "SelectOrganisation"
            }
        }
        Captioned {
            key: "Profile.Group"

            Selection {
                objectName: "group"
                view: scene.view.groups
                captionKey: "SelectGroup"
            }
        }
        // Keeps the button's place, so that the card holds still when it comes.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Theme.target + Theme.smallGap

            LocalizedText {
                anchors.fill: next
                visible: !next.visible && !noGroup.visible && !scene.view.showsWelcome
                key: scene.view.organisations.interactable || scene.view.groups.interactable ? "Profile.Change"
                                                                                            : "Profile.OnlyGroup"
                font: Theme.captionFont
                color: Theme.muted
                verticalAlignment: Text.AlignVCenter
            }
            PrimaryButton {
                id: next

                objectName: "continue"
                anchors.bottom: parent.bottom
                width: parent.width
                visible: scene.view.canContinue
                key: "Login.Continue"
                onClicked: scene.view.ApplyToPlayer()
            }
        }
    }
}

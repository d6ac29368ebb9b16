import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Item {
    id: scene

    required property IntroductionButtonController buttons
    required property OpenIntroductionHyperlinks links
    required property LanguageController languages

    objectName: "introduction"
    z: Theme.contentLayer

    WelcomeCard {
        anchors.verticalCenter: parent.verticalCenter

        LocalizedText {
            Layout.fillWidth: true
            key: "Introduction.Text"
            lineHeight: 1.15
        }
        PrimaryButton {
            objectName: "guest"
            Layout.fillWidth: true
            Layout.topMargin: Theme.smallGap
            Layout.preferredHeight: Theme.largeTarget
            key: "Introduction.Guest"
            glyph: Icons.play
            font: Theme.headingFont
            enabled: !scene.buttons.hasLoginStarted
            onClicked: scene.buttons.OnClickAnonymous()
        }
        SecondaryButton {
            objectName: "login"
            Layout.fillWidth: true
            key: "Introduction.Login"
            glyph: Icons.profile
            onClicked: scene.buttons.OnClickLogin()
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: -Theme.gap
            visible: scene.links.hasIntroductionLink || scene.links.hasContactLink
            spacing: Theme.padding

            LocalizedRichText {
                objectName: "introductionLink"
                visible: scene.links.hasIntroductionLink
                key: "Introduction.About"
                Layout.margins: Theme.gap
                onLinkActivated: link => scene.links.Open(link)
            }
            LocalizedRichText {
                objectName: "contactLink"
                visible: scene.links.hasContactLink
                key: "Introduction.Contact"
                Layout.margins: Theme.gap
                onLinkActivated: link => scene.links.Open(link)
            }
        }
    }

    LanguageButtons {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.padding
        controller: scene.languages
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Item {
    id: scene

    required property LoginPages pages
    required property LoginForm form
    required property SignInView signIn
    required property SignUpView signUp
    required property VerifyPassphraseController loginCode
    required property VerifyPassphraseController registrationCode

    objectName: "loginScene"
    z: Theme.contentLayer

    component Benefit: RowLayout {
        property alias glyph: sign.text
        property alias key: words.key

        spacing: Theme.gap

        Glyph {
            id: sign

            Layout.preferredWidth: 20
            color: Theme.sand
        }
        LocalizedText {
            id: words

            Layout.fillWidth: true
            color: Theme.white
        }
    }

    AccountCard {
        anchors.centerIn: parent
        aside: [
            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.smallGap
                text: "Hexharbour"
                font: Theme.titleFont
                color: Theme.white
            },
            Benefit {
                glyph: Icons.star
                key: "Login.Benefit.Scores"
            },
            Benefit {
                glyph: Icons.people
                key: "Login.Benefit.Group"
            },
            Benefit {
                glyph: Icons.anchor
                key: "Login.Benefit.Missions"
            }
        ]

        EmailPage {
            pages: scene.pages
            form: scene.form
        }
        SignInPage {
            pages: scene.pages
            form: scene.form
            view: scene.signIn
        }
        CodePage {
            objectName: "loginCodePage"
            kind: LoginPages.LoginCode
            pages: scene.pages
            form: scene.form
            view: scene.loginCode
        }
        SignUpPage {
            pages: scene.pages
            form: scene.form
            view: scene.signUp
        }
        CodePage {
            objectName: "registrationCodePage"
            kind: LoginPages.RegistrationCode
            pages: scene.pages
            form: scene.form
            view: scene.registrationCode
        }
    }
}

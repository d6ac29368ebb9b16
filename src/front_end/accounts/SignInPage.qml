import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

LoginPage {
    id: page

    required property LoginForm form
    required property SignInView view

    objectName: "signInPage"
    kind: LoginPages.SignIn
    titleKey: "Login.SignIn.Title"
    firstControl: (view.offersPassword ? password : sendCode) as Item
    submitButton: logIn

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.smallGap

        Glyph {
            text: Icons.profile
            color: Theme.muted
        }
        Label {
            objectName: "address"
            Layout.fillWidth: true
            text: page.form.email
            color: Theme.muted
            wrapMode: Text.NoWrap
            elide: Text.ElideMiddle
        }
    }
    Notice {
        objectName: "topError"
        key: page.view.topError
    }
    Captioned {
        visible: page.view.offersPassword
        key: "Login.Password"

        PasswordInputView {
            id: password

            form: page.form
        }
        PrimaryButton {
            id: logIn

            objectName: "logIn"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap - parent.spacing
            enabled: page.form.canLogIn
            key: "Login.Title"
            onClicked: page.view.OnClickLoginWithPassword()
        }
    }
    OrSeparator {
        visible: page.view.offersPassword && page.view.offersEmailCode
    }
    LocalizedText {
        Layout.fillWidth: true
        visible: sendCode.visible && !page.view.offersPassword
        key: "Login.SendCode.Intro"
    }
    SecondaryButton {
        id: sendCode

        objectName: "sendCode"
        Layout.fillWidth: true
        visible: page.view.offersEmailCode
        enabled: page.form.isEmailValid
        fill: page.view.offersPassword ? Theme.foam : Theme.accent
        glyph: Icons.mail
        key: "Login.SendCode"
        onClicked: page.view.OnClickSendMeAnEmail()
    }
    Notice {
        objectName: "bottomError"
        key: page.view.bottomError
    }
}

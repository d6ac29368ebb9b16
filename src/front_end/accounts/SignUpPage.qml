import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

LoginPage {
    id: page

    required property LoginForm form
    required property SignUpView view

    objectName: "signUpPage"
    kind: LoginPages.SignUp
    titleKey: "Login.Register"
    firstControl: email
    submitButton: signUp

    Notice {
        objectName: "error"
        key: page.view.error
    }
    NewCodeButton {
        pages: page.pages
        visible: page.view.offersNewCode
    }
    Captioned {
        key: "Login.Email"

        EmailInputView {
            id: email

            form: page.form
        }
    }
    Captioned {
        key: "Login.Name"

        InputField {
            objectName: "name"
            Layout.fillWidth: true
            text: page.form.name
            onTextEdited: page.form.name = text
        }
    }
    Toggle {
        objectName: "consent"
        Layout.fillWidth: true
        checked: page.form.gdprConsent
        key: "Login.Consent"
        onToggled: page.form.gdprConsent = checked
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        FlatButton {
            objectName: "privacyPolicy"
            visible: page.view.hasPrivacyPolicy
            glyph: Icons.externalLink
            key: "Login.PrivacyPolicy"
            onClicked: page.view.OnClickPrivacyPolicy()
        }
        PrimaryButton {
            id: signUp

            objectName: "signUp"
            Layout.fillWidth: true
            enabled: page.form.canSignUp
            key: "Login.SignUp"
            onClicked: page.view.OnClickSignUp()
        }
    }
    LocalizedText {
        Layout.fillWidth: true
        visible: !page.view.offersNewCode
        key: page.form.canSignUp ? "Login.SignUp.Next" : "Login.SignUp.Missing"
        font: Theme.captionFont
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}

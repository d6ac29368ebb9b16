import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

LoginPage {
    id: page

    required property LoginForm form

    objectName: "emailPage"
    kind: LoginPages.Email
    titleKey: "Login.Title"
    firstControl: email
    submitButton: next

    Notice {
        objectName: "noBackend"
        key: page.pages.hasBackend ? "" : "Error.Client.NoBackend"
        isError: false
    }
    LocalizedText {
        Layout.fillWidth: true
        visible: page.pages.hasBackend
        key: "Login.Email.Intro"
        color: Theme.muted
    }
    Captioned {
        key: "Login.Email"

        EmailInputView {
            id: email

            form: page.form
        }
    }
    PrimaryButton {
        id: next

        objectName: "continue"
        Layout.fillWidth: true
        enabled: page.form.isEmailValid
        key: "Login.Continue"
        onClicked: page.pages.OnClickContinue()
    }
    OrSeparator {}
    SecondaryButton {
        objectName: "register"
        Layout.fillWidth: true
        glyph: Icons.newUser
        key: "Login.Register"
        onClicked: page.pages.OnClickRegister()
    }
}

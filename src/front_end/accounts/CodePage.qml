import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// Takes the code of a login or of a registration.
LoginPage {
    id: page

    required property LoginForm form
    required property VerifyPassphraseController view

    titleKey: "Login.Code.Title"
    firstControl: code

    LocalizedRichText {
        objectName: "sentTo"
        Layout.fillWidth: true
        key: "Login.Code.SentTo"
        parameters: ({ EmailAddress: page.form.email })
        maximumLineCount: 4
    }
    InputField {
        id: code

        objectName: "code"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        implicitHeight: 76
        horizontalAlignment: TextInput.AlignHCenter
        font: Theme.codeFont
        text: page.view.code
        invalid: page.view.error !== "" && length === 0
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: page.view.code = text
    }
    Notice {
        objectName: "error"
        key: page.view.error
    }
    NewCodeButton {
        pages: page.pages
        visible: page.view.offersNewCode
    }
    LocalizedText {
        Layout.fillWidth: true
        key: "Login.Code.Hint"
        font: Theme.captionFont
        color: Theme.muted
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

InputField {
    required property LoginForm form

    objectName: "email"
    Layout.fillWidth: true
    text: form.email
    placeholderText: Translations.text("Login.Email.Example")
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
    onTextEdited: form.email = text
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

InputField {
    id: field

    required property LoginForm form

    objectName: "password"
    Layout.fillWidth: true
    rightPadding: Theme.target
    text: form.password
    echoMode: form.passwordVisible ? TextInput.Normal : TextInput.Password
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    onTextEdited: form.password = text

    FontAwesomeButton {
        objectName: "showPassword"
        anchors.right: parent.right
        glyph: field.form.passwordVisible ? Icons.eye : Icons.eyeClosed
        onClicked: field.form.passwordVisible = !field.form.passwordVisible
    }
}

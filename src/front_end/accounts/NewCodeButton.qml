import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// From a registration whose account may exist already, to logging in to it with a new code.
SecondaryButton {
    id: button

    required property LoginPages pages

    objectName: "newCode"
    Layout.fillWidth: true
    glyph: Icons.mail
    key: "Login.SendCode"
    onClicked: button.pages.OnClickSendNewCode()
}

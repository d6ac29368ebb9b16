import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

RowLayout {
    objectName: "separator"
    Layout.fillHeight: false
    spacing: Theme.gap

    component Rule: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }

    Rule {}
    LocalizedText {
        key: "Login.Or"
        font: Theme.captionFont
        color: Theme.muted
    }
    Rule {}
}

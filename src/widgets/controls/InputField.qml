import QtQuick
import QtQuick.Templates as T
import Hexharbour.Widgets

T.TextField {
    id: field

    property bool invalid: false

    implicitWidth: 220
    implicitHeight: Theme.target
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.bodyFont
    color: enabled ? Theme.navy : Theme.muted
    selectionColor: Theme.deepSea
    selectedTextColor: Theme.white
    selectByMouse: true

    background: FieldFrame {
        active: field.activeFocus
        invalid: field.invalid

        Label {
            x: field.leftPadding
            width: field.width - field.leftPadding - field.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Theme.muted
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
}

import QtQuick
import Hexharbour.Widgets
import Hexharbour.Editor

// A wide one holds prose, and grows with it.
InputField {
    required property InputModel control

    objectName: control.objectName
    implicitHeight: Math.max(Theme.target, contentHeight + 2 * Theme.gap)
    maximumLength: control.maximumLength
    text: control.text
    invalid: control.problem !== ""
    wrapMode: control.isWide ? TextInput.Wrap : TextInput.NoWrap
    autoScroll: activeFocus
    inputMethodHints: control.isNumber ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
    onTextEdited: control.Edit(text)
    onEditingFinished: control.EndEdit()
}

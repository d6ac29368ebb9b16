import QtQuick
import QtQuick.Templates as T

// Keeps exactly one of its `buttons` on: at first the first.
T.ButtonGroup {
    Component.onCompleted: checkedButton = checkedButton ?? buttons[0]
}

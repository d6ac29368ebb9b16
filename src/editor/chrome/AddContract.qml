import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

ColumnLayout {
    id: form

    required property AddContractModel view
    property bool shown: true

    component Hint: Label {
        width: parent.width
        font: Theme.captionFont
        color: Theme.muted
    }

    spacing: Theme.smallGap
    enabled: shown
    opacity: shown ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }
    ToggleGroup {
        buttons: [withContract, withoutContract]
        onCheckedButtonChanged: form.shown = true
    }
    RowLayout {
        spacing: Theme.smallGap

        EditorToggle {
            id: withContract

            objectName: "withContract"
            text: "With contract"
        }
        EditorToggle {
            id: withoutContract

            objectName: "withoutContract"
            text: "Without contract"
        }
    }
    RowLayout {
        spacing: Theme.smallGap

        FormDropdown {
            Layout.fillWidth: true
            control: form.view.functions
        }
        SecondaryButton {
            objectName: "add"
            enabled: form.view.functions.isInputValid
            glyph: Icons.add
            Accessible.name: "Add"
            onClicked: form.view.AddNewContract(withContract.checked)
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 32

        ToggleVisible {
            toggle: withContract

            Hint { text: "Gives the player a contract for the chosen function from the first round." }
        }
        ToggleVisible {
            toggle: withoutContract

            Hint { text: "Turns a function into fixed scenery. It loses its contracts and their builds." }
        }
    }
}

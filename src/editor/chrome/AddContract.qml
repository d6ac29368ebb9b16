import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

ColumnLayout {
    id: form

    required property AddContractModel view
    property bool shown: true
    readonly property bool hasChoices: view.functions.options.length > 1

    component Hint: Label {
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
    Label {
        text: "Add a function to the port"
        font: Theme.strongFont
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
    Hint {
        Layout.fillWidth: true
        visible: !form.hasChoices
        text: "Nothing to choose yet. Under Functions, make one with a contract type."
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 32
        visible: form.hasChoices

        ToggleVisible {
            toggle: withContract

            Hint {
                width: parent.width
                text: "Gives the player a contract for the chosen function from the first round."
            }
        }
        ToggleVisible {
            toggle: withoutContract

            Hint {
                width: parent.width
                text: "Turns a function into fixed scenery. It loses its contracts and their builds."
            }
        }
    }
}

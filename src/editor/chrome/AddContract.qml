import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

ColumnLayout {
    id: form

    required property AddContractModel view

    component Hint: Label {
        width: parent.width
        font: Theme.captionFont
        color: Theme.muted
    }

    spacing: Theme.smallGap

    ToggleGroup {
        buttons: [withContract, withoutContract]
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

        Dropdown {
            objectName: "function"
            Layout.fillWidth: true
            options: ["Select an option", ...form.view.options]
            currentIndex: form.view.value + 1
            onChosen: index => form.view.value = index - 1
        }
        SecondaryButton {
            objectName: "add"
            enabled: form.view.value >= 0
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

            Hint { text: "Choose a function that the player holds a contract for from the first round." }
        }
        ToggleVisible {
            toggle: withoutContract

            Hint { text: "Turns a function into fixed scenery. It loses its contracts and their builds." }
        }
    }
}

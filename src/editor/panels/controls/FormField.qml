import QtQuick
import Hexharbour.Widgets
import Hexharbour.Editor

// Any control of a form, with its caption and mark above, and below it a hint or else what is wrong.
Column {
    id: field

    required property FormControl control
    readonly property bool isMistyped: editor.activeFocus && control instanceof InputModel && control.problem !== ""

    // Enter was pressed in it.
    signal submitted

    spacing: 3

    Row {
        spacing: Theme.smallGap

        Label {
            id: caption

            text: field.control.label
            font: Theme.strongFont
        }
        Label {
            anchors.baseline: caption.baseline
            visible: field.control.isOptional
            text: "optional"
            font: Theme.captionFont
            color: Theme.muted
        }
        FeedbackMark {
            height: caption.height
            shown: field.control.isInputValid
        }
    }

    Loader {
        id: editor

        width: field.width
        enabled: field.control.interactable
        sourceComponent: {
            if (field.control instanceof InputModel)
                return input;
            if (field.control instanceof InputColorModel)
                return color;
            if (field.control instanceof IconDropdownModel)
                return icon;
            if (field.control instanceof DropdownModel)
                return dropdown;
            return field.control instanceof MultiDropdownModel ? choices : amounts;
        }
    }

    Label {
        objectName: field.control.objectName + "Note"
        width: field.width
        text: field.control.problem || field.control.hint
        font: Theme.captionFont
        color: field.control.problem ? Theme.danger : Theme.muted
    }

    Component {
        id: input

        FormInput {
            control: field.control as InputModel
            onAccepted: field.submitted()
        }
    }
    Component {
        id: color

        FormColor {
            control: field.control as InputColorModel
            onAccepted: field.submitted()
        }
    }
    Component {
        id: icon

        FormIcon {
            control: field.control as IconDropdownModel
        }
    }
    Component {
        id: dropdown

        FormDropdown {
            control: field.control as DropdownModel
        }
    }
    Component {
        id: choices

        FormChoices {
            control: field.control as MultiDropdownModel
        }
    }
    Component {
        id: amounts

        FormAmounts {
            control: field.control as AmountRowsModel
            onAccepted: field.submitted()
        }
    }
}

import QtQuick
import Hexharbour.Widgets
import Hexharbour.Editor

Column {
    id: amounts

    required property AmountRowsModel control

    signal accepted

    objectName: control.objectName
    spacing: Theme.smallGap

    Repeater {
        model: amounts.control.rows

        Row {
            id: row

            required property int index
            required property DropdownModel unit
            required property InputModel amount

            spacing: Theme.smallGap

            FormDropdown {
                objectName: "unit" + row.index
                width: amounts.width - amountField.width - row.spacing
                rightPadding: 34
                control: row.unit
            }
            FormInput {
                id: amountField

                objectName: "amount" + row.index
                width: 86
                control: row.amount
                placeholderText: "Amount"
                onAccepted: amounts.accepted()
            }
        }
    }
}

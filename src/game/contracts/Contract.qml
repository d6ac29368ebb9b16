import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// A row of the construction list.
Rectangle {
    id: row

    required property int index
    required property FunctionDetails details
    required property bool isBuildButtonActive
    required property string reason

    signal build
    signal remove

    objectName: "contract" + index
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.white
    border.color: Theme.line

    ColumnLayout {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.smallGap + 2

        RowLayout {
            spacing: Theme.gap

            FunctionHeading { details: row.details }
            DangerButton {
                objectName: "drop"
                glyph: Icons.trash
                onClicked: row.remove()
            }
            PrimaryButton {
                objectName: "build"
                text: "Build"
                enabled: row.isBuildButtonActive
                onClicked: row.build()
            }
        }
        Reason {
            visible: text !== ""
            text: row.reason
            horizontalAlignment: Text.AlignRight
        }
        ContractFacts {
            details: row.details
            columns: 2
        }
    }
}

import QtQuick
import Hexharbour.Widgets
import Hexharbour.Editor

// The sections of a form, each a grid of fields.
ScrollColumn {
    id: page

    required property FormModel form
    property int columns: 2

    // Enter was pressed in a field.
    signal submitted

    Column {
        spacing: Theme.gap

        Repeater {
            model: page.form.sections

            Flow {
                id: section

                required property string title
                required property var controls
                readonly property real fieldWidth: Math.floor((width + spacing) / page.columns - spacing)

                width: page.width - Theme.gap
                spacing: Theme.gap

                Label {
                    id: heading

                    width: section.width
                    topPadding: Theme.smallGap
                    visible: text !== ""
                    text: section.title
                    font: Theme.headingFont
                    color: Theme.deepSea

                    Rectangle {
                        x: heading.contentWidth + Theme.gap
                        y: heading.topPadding + heading.contentHeight / 2
                        width: heading.width - x
                        height: 1
                        color: Theme.line
                    }
                }

                Repeater {
                    model: section.controls

                    FormField {
                        id: field

                        required property FormControl modelData

                        width: control.isWide ? section.width : section.fieldWidth
                        control: modelData
                        onIsMistypedChanged: if (isMistyped) page.reveal(field)
                        onSubmitted: page.submitted()
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Hexharbour.Widgets
import Hexharbour.Editor

// The palette is up from when the field is selected until it holds a colour.
InputField {
    id: field

    required property InputColorModel control
    property bool showsColors: false
    readonly property int columns: 6
    readonly property real rows: Math.min(Math.ceil(control.colors.length / columns), 5.5)

    objectName: control.objectName
    leftPadding: Theme.target
    text: control.text
    invalid: control.problem !== ""
    onActiveFocusChanged: showsColors = activeFocus
    onVisibleChanged: showsColors = false
    onReleased: showsColors = true
    onTextEdited: {
        control.Edit(text);
        showsColors = !control.isInputValid;
    }
    Keys.onEscapePressed: event => {
        event.accepted = showsColors;
        showsColors = false;
    }

    Rectangle {
        x: 8
        y: 8
        width: Theme.target - 16
        height: width
        radius: Theme.smallGap
        color: field.control.swatch
        border.color: Theme.line
    }

    DropSheet {
        control: field
        active: field.showsColors
        cardWidth: field.columns * Theme.target + 2 * Theme.smallGap
        cardHeight: field.rows * Theme.target + 2 * Theme.smallGap
        onDismissed: field.showsColors = false

        content: GridView {
            objectName: "palette"
            clip: true
            cellWidth: Theme.target
            cellHeight: Theme.target
            boundsBehavior: Flickable.StopAtBounds
            model: field.control.colors

            delegate: T.Button {
                id: swatch

                required property string modelData

                objectName: modelData
                width: Theme.target
                height: Theme.target
                padding: hovered ? 2 : 4
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                onClicked: {
                    field.control.Edit(modelData);
                    field.showsColors = false;
                }

                contentItem: Rectangle {
                    radius: 8
                    color: swatch.modelData

                    Glyph {
                        anchors.centerIn: parent
                        visible: swatch.modelData === field.text
                        text: Icons.check
                        color: Theme.white
                    }
                }
            }
        }
    }
}

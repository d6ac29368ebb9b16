import QtQuick
import QtQuick.Templates as T
import Hexharbour.Platform
import Hexharbour.Widgets

// A choice among texts. It only asks, with `chosen`; `currentIndex` follows the model, and -1 shows no choice.
T.Button {
    id: dropdown

    property list<string> options
    property int currentIndex: -1
    property bool invalid: false
    property bool open: false

    signal chosen(int index)

    function choose(index: int) {
        open = false;
        if (index !== currentIndex && index >= 0 && index < options.length)
            chosen(index);
    }

    implicitWidth: 220
    implicitHeight: Theme.target
    leftPadding: Theme.gap
    rightPadding: Theme.target
    text: options[currentIndex] ?? ""
    onClicked: open = !open
    onVisibleChanged: open = false
    onActiveFocusChanged: open = open && activeFocus
    Keys.onUpPressed: choose(currentIndex - 1)
    Keys.onDownPressed: choose(currentIndex + 1)
    Keys.onEscapePressed: event => {
        event.accepted = open;
        open = false;
    }

    contentItem: Label {
        text: dropdown.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    background: FieldFrame {
        active: dropdown.visualFocus || dropdown.open
        invalid: dropdown.invalid

        Glyph {
            anchors.right: parent.right
            width: Theme.target
            height: parent.height
            text: Icons.down
            size: 13
        }
    }

    // On the stage itself, so that no panel clips it. (A Popup would not follow the stage's zoom.)
    Loader {
        parent: Stage.root
        anchors.fill: parent
        z: Theme.overlayLayer
        active: dropdown.open

        sourceComponent: InputBlocker {
            id: sheet

            readonly property point origin: dropdown.mapToItem(Stage.root, 0, 0)

            onPressed: dropdown.open = false

            Card {
                x: sheet.origin.x
                y: Math.min(sheet.origin.y + dropdown.height + 4, sheet.height - height - Theme.gap)
                width: dropdown.width
                height: Math.min(dropdown.options.length, 6.5) * Theme.target + 2 * Theme.smallGap
                radius: Theme.radius
                border.color: Theme.outline

                ScrollList {
                    anchors.fill: parent
                    anchors.margins: Theme.smallGap
                    spacing: 0
                    model: dropdown.options.length
                    currentIndex: dropdown.currentIndex
                    highlightMoveDuration: 0

                    delegate: T.ItemDelegate {
                        id: option

                        required property int index

                        objectName: "option" + index
                        width: ListView.view.width
                        height: Theme.target
                        horizontalPadding: Theme.smallGap
                        text: dropdown.options[index] ?? ""
                        hoverEnabled: true
                        onClicked: dropdown.choose(index)

                        contentItem: Label {
                            text: option.text
                            font: option.index === dropdown.currentIndex ? Theme.strongFont : Theme.bodyFont
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                        }
                        background: Rectangle {
                            radius: Theme.smallGap
                            color: Theme.foam
                            visible: option.hovered || option.index === dropdown.currentIndex
                        }
                    }
                }
            }
        }
    }
}

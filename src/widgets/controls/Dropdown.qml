import QtQuick
import QtQuick.Templates as T
import Hexharbour.Widgets

// A choice among texts. It only asks, with `chosen`; `currentIndex` follows the model, and -1 shows no choice. In the
// open list the arrow keys move a mark, and Return chooses the marked option.
T.Button {
    id: dropdown

    property list<string> options
    property int currentIndex: -1
    property int marked: -1 // In the open list.
    property bool invalid: false
    property bool open: false
    property bool hasMarkup: false // Whether the options are in our own markup.
    property color ink: Theme.navy
    property Component sheet: list
    property size sheetSize: Qt.size(width, Math.min(options.length, 6.5) * Theme.target + 2 * Theme.smallGap)

    component OptionLabel: Label {
        property string content
        property bool isMarkup

        text: isMarkup ? Markup.ToStyledText(content) : content
        textFormat: isMarkup ? Text.StyledText : Text.PlainText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    signal chosen(int index)

    function choose(index: int) {
        open = false;
        if (index !== currentIndex && index >= 0 && index < options.length)
            chosen(index);
    }

    function step(by: int) {
        if (open)
            marked = Math.max(0, Math.min(marked + by, options.length - 1));
        else
            choose(currentIndex + by);
    }

    function chooseMarked() {
        if (open)
            choose(marked);
    }

    function chooseMarkedFor(event: KeyEvent) {
        event.accepted = open;
        chooseMarked();
    }

    implicitWidth: 220
    implicitHeight: Theme.target
    leftPadding: Theme.gap
    rightPadding: Theme.target
    text: options[currentIndex] ?? ""
    onClicked: open = !open
    onOpenChanged: marked = currentIndex
    onVisibleChanged: open = false
    onActiveFocusChanged: open = open && activeFocus
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onReturnPressed: event => chooseMarkedFor(event)
    Keys.onEnterPressed: event => chooseMarkedFor(event)
    Keys.onEscapePressed: event => {
        event.accepted = open;
        open = false;
    }

    contentItem: OptionLabel {
        content: dropdown.text
        isMarkup: dropdown.hasMarkup
        color: dropdown.ink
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

    DropSheet {
        control: dropdown
        active: dropdown.open
        cardWidth: dropdown.sheetSize.width
        cardHeight: dropdown.sheetSize.height
        content: dropdown.sheet
        onDismissed: dropdown.open = false
    }

    Component {
        id: list

        ScrollList {
            spacing: 0
            model: dropdown.options.length
            currentIndex: dropdown.marked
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

                contentItem: OptionLabel {
                    content: option.text
                    isMarkup: dropdown.hasMarkup
                    font: option.index === dropdown.currentIndex ? Theme.strongFont : Theme.bodyFont
                }
                background: Rectangle {
                    radius: Theme.smallGap
                    color: Theme.foam
                    visible: option.hovered || option.index === dropdown.marked
                }
            }
        }
    }
}

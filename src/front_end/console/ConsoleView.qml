import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

Rectangle {
    id: panel

    required property ConsoleController view
    property real wantedHeight: 280
    property Item focusedBefore

    objectName: "console"
    anchors.bottom: parent.bottom
    width: parent.width
    height: Math.max(160, Math.min(wantedHeight, parent.height))
    visible: view.isOpen
    color: Theme.night
    onVisibleChanged: {
        if (visible) {
            focusedBefore = Window.activeFocusItem;
            input.forceActiveFocus();
            log.positionViewAtEnd();
        } else if (focusedBefore) {
            focusedBefore.forceActiveFocus();
        }
    }

    InputBlocker {}

    // Once the new entry has been laid out.
    Timer {
        id: scrollToEnd

        interval: 0
        onTriggered: log.positionViewAtEnd()
    }

    ConsoleResize {
        id: handle

        width: parent.width
        onDragged: distance => panel.wantedHeight = panel.height + 2 * distance
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: handle.height
        spacing: Theme.smallGap

        ScrollList {
            id: log

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: panel.view.entries
            onCountChanged: scrollToEnd.restart()

            delegate: RowLayout {
                id: entry

                required property int index
                required property string markup

                objectName: "entry" + index
                width: log.rowWidth

                RichLabel {
                    Layout.fillWidth: true
                    markup: entry.markup
                    color: Theme.foam
                }
                FontAwesomeButton {
                    objectName: "copy"
                    Layout.alignment: Qt.AlignTop
                    focusPolicy: Qt.NoFocus
                    glyph: Icons.copy
                    normalColor: Theme.shallows
                    highlightColor: Theme.foam
                    pressedColor: Theme.white
                    onClicked: panel.view.CopyToClipboard(entry.index)
                }
            }
        }

        RowLayout {
            spacing: Theme.gap

            InputField {
                id: input

                objectName: "input"
                Layout.fillWidth: true
                text: panel.view.input
                onTextEdited: panel.view.input = text
                onAccepted: panel.view.OnClickSend()
                Keys.onUpPressed: panel.view.Browse(-1)
                Keys.onDownPressed: panel.view.Browse(1)
                Keys.onTabPressed: panel.view.Complete()

                Label {
                    objectName: "hint"
                    x: input.leftPadding + input.contentWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.view.hint.slice(input.length)
                    color: Theme.muted
                }
            }
            PrimaryButton {
                objectName: "send"
                focusPolicy: Qt.NoFocus
                glyph: Icons.forward
                onClicked: panel.view.OnClickSend()
            }
        }
    }
}

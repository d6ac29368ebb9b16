import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

// The card of one entity panel, over the dimmed board.
FocusScope {
    id: popup

    default property alias content: body.data
    required property EditorPopups popups
    required property int type
    property string title
    property string hint
    property real maximumHeight: 680
    readonly property bool open: popups.shown === type
    readonly property real smallSize: 0.5
    property real presence: open ? 1 : 0

    anchors.fill: parent
    visible: open || presence > 0
    enabled: open
    opacity: presence
    onEnabledChanged: if (enabled) forceActiveFocus()
    Keys.onEscapePressed: close.act()

    Behavior on presence {
        NumberAnimation { duration: 1000 / (popup.presence < 0.5 ? 10 : 15) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }

    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.topBarHeight / 2
        width: Math.min(popup.width - 2 * Theme.gap, 1140)
        height: Math.min(popup.height - Theme.topBarHeight - 2 * Theme.gap, popup.maximumHeight)
        scale: popup.smallSize + (1 - popup.smallSize) * popup.presence

        RowLayout {
            id: heading

            x: Theme.padding
            y: 4
            width: parent.width - x - Theme.smallGap
            spacing: Theme.gap

            Label {
                Layout.alignment: Qt.AlignVCenter
                text: popup.title
                font: Theme.headingFont
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: popup.hint
                font: Theme.captionFont
                color: Theme.muted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            FontAwesomeButton {
                id: close

                // Taking the focus ends the editing of a field.
                function act() {
                    forceActiveFocus();
                    popup.popups.HideAll();
                }

                objectName: "close"
                glyph: Icons.close
                Accessible.name: "Close"
                onClicked: act()
            }
        }
        Item {
            id: body

            anchors.fill: parent
            anchors.margins: Theme.padding
            anchors.topMargin: heading.y + heading.height + 2
            anchors.bottomMargin: Theme.gap + 2
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets

// A card over a dimmed screen. From the moment it is `open` nothing beneath can be pressed, and it has the keyboard.
FocusScope {
    id: dialog

    default property alias content: column.data
    property bool open: false
    property string title
    property real cardWidth: 460

    // Escape was pressed.
    signal dismissed

    anchors.fill: parent
    visible: open || opacity > 0
    enabled: open
    opacity: open ? 1 : 0
    onEnabledChanged: if (enabled) forceActiveFocus()
    onVisibleChanged: if (visible && enabled) forceActiveFocus() // It may be open before its scene shows.
    Keys.onEscapePressed: dismissed()

    Behavior on opacity {
        NumberAnimation { duration: Theme.fadeTime }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {}
    }

    Card {
        objectName: "card"
        anchors.centerIn: parent
        width: Math.min(dialog.cardWidth, dialog.width - 2 * Theme.padding)
        height: Math.min(column.implicitHeight + 2 * Theme.padding, dialog.height - 2 * Theme.padding)

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: dialog.title
                font: Theme.headingFont
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// A control under the words that say what it takes.
ColumnLayout {
    property alias key: caption.key

    Layout.fillHeight: false
    spacing: 4

    LocalizedText {
        id: caption

        Layout.fillWidth: true
        font: Theme.strongFont
    }
}

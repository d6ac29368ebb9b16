import QtQuick
import QtQuick.Templates as T
import Hexharbour.Widgets
import Hexharbour.Editor

// A dropdown that opens as a grid of glyphs with their names.
FormDropdown {
    id: picker

    readonly property var names: (control as IconDropdownModel).names
    readonly property size cell: Qt.size(92, 80)

    text: currentIndex > 0 ? options[currentIndex] + "  " + names[currentIndex] : "Select an icon"
    sheetSize: Qt.size(6 * cell.width + 2 * Theme.gap, 4.5 * cell.height + Theme.gap)

    sheet: GridView {
        clip: true
        cellWidth: picker.cell.width
        cellHeight: picker.cell.height
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        model: picker.options.length
        currentIndex: picker.marked
        highlightMoveDuration: 0
        T.ScrollBar.vertical: ScrollBar {}

        delegate: T.ItemDelegate {
            id: option

            required property int index

            objectName: "option" + index
            width: picker.cell.width
            height: picker.cell.height
            padding: 4
            text: picker.names[index] ?? ""
            hoverEnabled: true
            onClicked: picker.choose(index)

            contentItem: Column {
                IconLabel {
                    width: parent.width
                    height: 34
                    icon: picker.options[option.index] ?? ""
                    size: 24
                }
                Label {
                    width: parent.width
                    text: option.text
                    font: Theme.captionFont
                    color: Theme.muted
                    horizontalAlignment: Text.AlignHCenter
                    // Two lines hold nearly every name whole.
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    lineHeight: 0.9
                    elide: Text.ElideRight
                }
            }
            background: Rectangle {
                radius: Theme.radius
                color: Theme.foam
                visible: option.hovered || option.index === picker.marked
            }
        }
    }
}

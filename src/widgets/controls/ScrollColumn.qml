import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Widgets

// A column of anything, which scrolls when it does not fit and keeps the keyboard's place in view.
Flickable {
    id: page

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property Item focused: Window.activeFocusItem

    function reveal(item: Item) {
        let ancestor = item;
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        const top = item.mapToItem(column, 0, 0).y;
        contentY = Math.max(0, Math.min(top, Math.max(contentY, top + item.height - height)));
    }

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onFocusedChanged: reveal(focused)
    T.ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column

        width: page.width - Theme.gap
        spacing: Theme.gap
    }
}

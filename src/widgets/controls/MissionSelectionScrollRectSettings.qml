import QtQuick

QtObject {
    property real extraHandleWidth: 28 // What is left of the handle however long the list is.
    property real totalScrollbarPadding: 28
}

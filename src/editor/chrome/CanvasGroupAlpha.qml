import QtQuick

// Fades what it holds in and out, by `speed` a second. It takes input from the moment it is `shown`.
Item {
    id: group

    property bool shown: false
    property real speed: 5

    opacity: shown ? 1 : 0
    visible: opacity > 0
    enabled: shown

    Behavior on opacity {
        NumberAnimation { duration: 1000 / group.speed }
    }
}

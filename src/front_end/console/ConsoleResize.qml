import QtQuick
import Hexharbour.Platform
import Hexharbour.Widgets

// The grip on the console's top edge.
MouseArea {
    property real previousPointerPosition

    // How far the pointer has moved up.
    signal dragged(real distance)

    objectName: "resize"
    height: Theme.target
    cursorShape: Qt.SizeVerCursor
    onPressed: mouse => previousPointerPosition = mapToItem(Stage.root, 0, mouse.y).y
    onPositionChanged: mouse => {
        const position = mapToItem(Stage.root, 0, mouse.y).y;
        dragged(previousPointerPosition - position);
        previousPointerPosition = position;
    }

    Rectangle {
        width: parent.width
        height: 2
        color: Theme.shallows
    }
    Rectangle {
        anchors.centerIn: parent
        width: 64
        height: 5
        radius: height / 2
        color: Theme.outline
    }
}

import QtQuick
import Hexharbour.Widgets

// The button of one language, under its flag.
SecondaryButton {
    id: button

    required property string identifier
    required property string englishName
    required property url flag
    required property bool isCurrent

    objectName: identifier
    visible: !isCurrent
    text: englishName
    leftPadding: 52

    Picture {
        x: 14
        y: (button.height - button.lift - height) / 2
        width: 30
        height: 20
        source: button.flag
    }
}

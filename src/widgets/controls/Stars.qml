import QtQuick
import Hexharbour.Widgets

// Up to three stars, earned ones filled.
Row {
    id: stars

    property int earned: 0
    property int size: 22

    spacing: size / 6

    Repeater {
        model: 3

        Glyph {
            required property int index

            text: index < stars.earned ? Icons.star : Icons.starOutline
            color: index < stars.earned ? Theme.star : Theme.outline
            size: stars.size
        }
    }
}

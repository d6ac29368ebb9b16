import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// The gauge of one indicator.
Item {
    id: gauge

    required property ResourcesModel view
    required property string name
    required property string icon
    required property string amount
    required property real value
    required property bool plus
    required property bool min

    objectName: name
    width: 152
    height: 38

    Glyph {
        width: 24
        height: parent.height
        text: gauge.icon
        size: 21
        color: gauge.view.KPIColor(gauge.value, Theme.danger, Theme.caution, Theme.success)
    }

    RowLayout {
        x: bar.x
        y: 2
        width: bar.width
        spacing: 3

        Label {
            text: gauge.name
            font: Theme.captionFont
        }
        UnitGlyph {
            Layout.preferredWidth: 0
            Layout.fillWidth: true
            markup: gauge.amount
            font.pixelSize: 7
            horizontalAlignment: Text.AlignLeft
        }
        Glyph {
            objectName: "trend"
            visible: gauge.plus || gauge.min
            text: gauge.plus ? Icons.rise : Icons.fall
            color: gauge.plus ? Theme.success : Theme.danger
            size: 15
        }
        Label {
            text: Math.round(gauge.value) + "%"
            font: Theme.strongFont
        }
    }

    ProgressBar {
        id: bar

        x: 30
        y: 25
        width: gauge.width - x
        height: 8
        value: gauge.value / 100
        fill: Theme.indicatorColor[gauge.name]
    }
}

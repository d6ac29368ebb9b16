import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// Marks the round in which an incident strikes a unit. It is narrow, to hide as little of the quay as it can.
Card {
    id: marker

    required property IncidentModel view

    objectName: "incidentMarker"
    x: parent.width - width - Theme.gap
    y: Theme.topBarHeight + Theme.smallGap
    width: row.width + 2 * Theme.gap
    height: Theme.target
    radius: Theme.radius
    color: Theme.cautionWell
    opacity: 0

    states: State {
        name: "shown"
        when: marker.view.isActive

        PropertyChanges { marker.opacity: 1 }
    }
    transitions: [
        Transition {
            to: "shown"

            NumberAnimation { target: marker; property: "scale"; from: 1.2; to: 1; duration: 300 }
        },
        Transition {
            NumberAnimation { property: "opacity"; duration: 500 }
        }
    ]

    RowLayout {
        id: row

        anchors.centerIn: parent

        Glyph {
            text: Icons.warning
            color: Theme.caution
        }
        UnitGlyph { markup: marker.view.icon }
        ColumnLayout {
            spacing: 0

            Label {
                text: "News"
                font: Theme.strongFont
            }
            Note {
                Layout.maximumWidth: 76
                text: marker.view.unitName
            }
        }
    }
}

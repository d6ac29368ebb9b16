import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

// The entity buttons, in the order in which a mission is best made.
EditorSlide {
    id: bar

    required property EditorBarModel view
    required property EditorPopups popups
    required property EntityCounts counts

    objectName: "entityButtons"
    y: parent.height - (1 - away) * height
    width: parent.width
    height: Theme.bottomBarHeight
    shown: view.shown

    Card {
        x: Theme.gap
        y: 2
        width: parent.width - 2 * x
        height: parent.height - y - Theme.gap

        InputBlocker {}

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            spacing: 0

            EntityButton {
                objectName: "units"
                popups: bar.popups
                type: EditorPopups.Unit
                glyph: Icons.units
                text: "Units"
                number: bar.counts.units
            }
            EntityButton {
                objectName: "unitsPerRound"
                popups: bar.popups
                type: EditorPopups.UnitsPerRound
                glyph: Icons.demand
                text: "Demand"
            }
            EntityButton {
                objectName: "groups"
                popups: bar.popups
                type: EditorPopups.Group
                glyph: Icons.group
                text: "Groups"
                number: bar.counts.groups
            }
            EntityButton {
                objectName: "processes"
                popups: bar.popups
                type: EditorPopups.ProductionProcess
                glyph: Icons.process
                text: "Processes"
                number: bar.counts.processes
            }
            EntityButton {
                objectName: "functions"
                popups: bar.popups
                type: EditorPopups.Function
                glyph: Icons.factory
                text: "Functions"
                number: bar.counts.functions
            }
            EntityButton {
                objectName: "incidents"
                popups: bar.popups
                type: EditorPopups.Incident
                glyph: Icons.incident
                text: "Incidents"
                number: bar.counts.incidents
            }
            EntityButton {
                objectName: "settings"
                popups: bar.popups
                type: EditorPopups.Settings
                glyph: Icons.settings
                text: "Settings"
            }
        }
    }
}

import QtQuick
import Hexharbour.Editor
import Hexharbour.Widgets

Item {
    id: root

    required property EditorPopups popups
    required property Panels panels
    readonly property real compactHeight: 440 // Of the panels without a list.

    EditorPopup {
        objectName: "unitPanel"
        popups: root.popups
        type: EditorPopups.Unit
        title: "Units"
        hint: "The cargo and products that the port trades in."

        EntityPanel {
            view: root.panels.units
            glyph: Icons.units
        }
    }
    EditorPopup {
        objectName: "unitsPerRoundPanel"
        popups: root.popups
        type: EditorPopups.UnitsPerRound
        title: "Units per round"
        hint: "How much of each unit the market brings. Changes apply at once."
        maximumHeight: root.compactHeight

        UnitsPerRoundPanel {
            view: root.panels.unitsPerRound
        }
    }
    EditorPopup {
        objectName: "groupPanel"
        popups: root.popups
        type: EditorPopups.Group
        title: "Groups"
        hint: "The kinds of area in the port. Every function belongs to one."

        EntityPanel {
            view: root.panels.groups
            glyph: Icons.group
        }
    }
    EditorPopup {
        objectName: "processPanel"
        popups: root.popups
        type: EditorPopups.ProductionProcess
        title: "Production processes"
        hint: "Which units a function takes, and which it makes."

        EntityPanel {
            view: root.panels.processes
            glyph: Icons.process
        }
    }
    EditorPopup {
        objectName: "functionPanel"
        popups: root.popups
        type: EditorPopups.Function
        title: "Functions"
        hint: "What can be built on the map."

        EntityPanel {
            view: root.panels.functions
            glyph: Icons.factory
        }
    }
    EditorPopup {
        objectName: "incidentPanel"
        popups: root.popups
        type: EditorPopups.Incident
        title: "Incidents"
        hint: "News that changes the demand for a unit in one round."

        EntityPanel {
            view: root.panels.incidents
            glyph: Icons.incident
        }
    }
    EditorPopup {
        objectName: "settingsPanel"
        popups: root.popups
        type: EditorPopups.Settings
        title: "Settings"
        hint: "The frame of the mission."
        maximumHeight: root.compactHeight

        SettingsPanel {
            view: root.panels.settings
            onDone: root.popups.HideAll()
        }
    }
}

import QtQuick
import Hexharbour.Game

// A line for each unit that a function takes in, puts out, earns on or burdens the planet with.
Section {
    id: section

    required property var units

    visible: repeater.count > 0

    Repeater {
        id: repeater

        model: section.units

        UnitLine {
            required property string icon
            required property string subject
            required property string figure
            required property bool hasImpactOnPlanet

            width: section.width
            unitIcon: icon
            label: subject.trim() + (hasImpactOnPlanet ? " (harmful)" : "")
            value: figure.trim()
        }
    }
}

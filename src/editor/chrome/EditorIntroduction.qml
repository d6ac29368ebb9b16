import QtQuick
import QtQuick.Layouts
import Hexharbour.Editor
import Hexharbour.Widgets

// Lies on the empty quay until there is something to place on it.
CanvasGroupAlpha {
    objectName: "introduction"
    anchors.fill: parent
    anchors.leftMargin: Theme.sidePanelWidth + Theme.gap
    anchors.rightMargin: Theme.padding
    anchors.topMargin: Theme.topBarHeight
    anchors.bottomMargin: Theme.bottomBarHeight

    Card {
        anchors.centerIn: parent
        width: 420
        height: steps.implicitHeight + 2 * Theme.padding

        ColumnLayout {
            id: steps

            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * x
            spacing: Theme.gap

            component Step: RowLayout {
                property alias glyph: sign.text
                property alias text: line.text

                spacing: Theme.gap

                Glyph {
                    id: sign

                    Layout.preferredWidth: 26
                    color: Theme.deepSea
                }
                Label {
                    id: line

                    Layout.fillWidth: true
                }
            }

            Label {
                text: "Your port in four steps"
                font: Theme.headingFont
            }
            Step {
                glyph: Icons.units
                text: "Add the units it trades, and their demand."
            }
            Step {
                glyph: Icons.process
                text: "Add groups, and processes that use the units."
            }
            Step {
                glyph: Icons.factory
                text: "Add the functions that the player can build."
            }
            Step {
                glyph: Icons.contract
                text: "Place what stands there from the start."
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.Widgets
import Hexharbour.Editor

ColumnLayout {
    id: panel

    required property SettingsInput view

    signal done

    anchors.fill: parent
    spacing: 8

    PanelForm {
        Layout.fillWidth: true
        Layout.fillHeight: true
        form: panel.view
        columns: 3
    }

    PanelFooter {
        title: panel.view.isInputsValid ? "Changes apply at once" : "Changes are on hold"
        status: panel.view.isInputsValid ? "They are kept when you save the draft." : "Still needed: " + panel.view.missing

        PrimaryButton {
            objectName: "accept"
            text: "Done"
            glyph: Icons.check
            enabled: panel.view.isInputsValid
            onClicked: panel.done()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// What the pages of the login have in common: a title, the way back, the keyboard, and holding still during a request.
ColumnLayout {
    id: page

    required property LoginPages pages
    required property int kind
    property alias titleKey: title.key
    property Item firstControl
    property Item submitButton

    Layout.fillHeight: false
    Layout.alignment: Qt.AlignTop
    visible: pages.current === kind
    enabled: !pages.isWaiting
    spacing: Theme.gap
    onEnabledChanged: {
        if (enabled && visible && firstControl)
            firstControl.forceActiveFocus();
    }

    InputForm {
        initialySelected: page.firstControl
        // Enter on a button presses that button.
        submitButton: page.Window.activeFocusItem instanceof BaseButton ? null : page.submitButton
    }

    RowLayout {
        Layout.fillHeight: false
        Layout.minimumHeight: Theme.target
        spacing: Theme.gap

        SecondaryButton {
            objectName: "back"
            visible: page.pages.hasWayBack
            glyph: Icons.back
            onClicked: page.pages.OnClickBack()
        }
        LocalizedText {
            id: title

            Layout.fillWidth: true
            font: Theme.titleFont
        }
        BusyIndicator {
            objectName: "busy"
            visible: page.pages.isWaiting
        }
    }
}

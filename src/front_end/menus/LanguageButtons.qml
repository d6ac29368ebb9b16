import QtQuick
import Hexharbour.FrontEnd
import Hexharbour.Widgets

// A button for every language but the current one.
Row {
    id: row

    required property LanguageController controller

    objectName: "languages"
    visible: controller.hasChoice
    spacing: Theme.smallGap

    Repeater {
        model: row.controller.languages

        SelectLanguageController {
            onClicked: row.controller.OnSelectLanguage(identifier)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

TileFrame {
    id: card

    required property StartMissionByCodeController controller

    objectName: "byCode"
    text: Translations.text("Missions.Code")
    picture: "qrc:/content/pictures/Menus/code.svg"
    pictureShare: 0.42
    focusPolicy: Qt.NoFocus
    onClicked: field.forceActiveFocus()

    ColumnLayout {
        visible: card.controller.status === CustomTile.Normal
        spacing: Theme.smallGap

        LocalizedText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            key: "Missions.Code.Text"
            font: Theme.captionFont
            color: Theme.muted
        }
        InputField {
            id: field

            objectName: "code"
            Layout.fillWidth: true
            placeholderText: Translations.text("Missions.Code.Placeholder")
            // A code has six characters; blanks around them come with a paste.
            validator: RegularExpressionValidator {
                regularExpression: /\s*\S{0,6}\s*/
            }
            onTextChanged: card.controller.VerifyCodeField(text)
            onAccepted: card.controller.OnClickPlayCustom()
        }
        PrimaryButton {
            objectName: "play"
            Layout.fillWidth: true
            key: "Missions.Play"
            glyph: Icons.play
            enabled: card.controller.canStart
            onClicked: card.controller.OnClickPlayCustom()
        }
    }
    TileWorking {
        visible: card.controller.status === CustomTile.Working
    }
    ColumnLayout {
        visible: card.controller.status === CustomTile.Error

        LocalizedText {
            objectName: "error"
            Layout.fillWidth: true
            Layout.fillHeight: true
            key: card.controller.errorKey
            color: Theme.danger
        }
        SecondaryButton {
            objectName: "hideError"
            Layout.fillWidth: true
            key: "Missions.Code.Retry"
            glyph: Icons.back
            onClicked: card.controller.HideError()
        }
    }
}

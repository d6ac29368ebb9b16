import QtQuick
import QtQuick.Layouts
import Hexharbour.FrontEnd
import Hexharbour.Widgets

MenuPage {
    id: scene

    required property LanguageController languages
    required property PreferenceToggle music
    required property PreferenceToggle soundFx
    required property QualityController quality
    required property ResolutionController resolution

    // What a setting is, and at the right its control.
    component Setting: RowLayout {
        id: setting

        property string glyph
        property string key

        Layout.fillWidth: true
        Layout.preferredHeight: 60
        spacing: 16

        HexBadge {
            Glyph {
                anchors.centerIn: parent
                text: setting.glyph
                color: Theme.white
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 2

            LocalizedText {
                key: setting.key
                font: Theme.headingFont
            }
            LocalizedText {
                key: setting.key + ".Detail"
                color: Theme.muted
            }
        }
    }

    component Rule: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }

    component Switch: Toggle {
        required property PreferenceToggle preference

        Layout.preferredWidth: 100
        checked: preference.isOn
        key: checked ? "Settings.On" : "Settings.Off"
        onToggled: preference.OnClick()
    }

    objectName: "settingsPage"
    titleKey: "Menu.Settings"

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 640
        height: column.implicitHeight + 2 * Theme.padding

        ColumnLayout {
            id: column

            anchors.centerIn: parent
            width: parent.width - 56
            spacing: Theme.gap

            Setting {
                visible: scene.languages.hasChoice
                glyph: Icons.language
                key: "Settings.Language"

                LanguageButtons {
                    controller: scene.languages
                }
            }
            Rule {
                visible: scene.languages.hasChoice
            }
            Setting {
                glyph: Icons.music
                key: "Settings.Music"

                Switch {
                    objectName: "music"
                    preference: scene.music
                }
            }
            Rule {}
            Setting {
                glyph: Icons.sound
                key: "Settings.Effects"

                Switch {
                    objectName: "effects"
                    preference: scene.soundFx
                }
            }
            Rule {}
            Setting {
                glyph: Icons.display
                key: "Settings.Quality"

                Dropdown {
                    objectName: "quality"
                    Layout.preferredWidth: 150
                    options: Array.from(scene.quality.names).map(name => Translations.text("Settings.Quality." + name))
                    currentIndex: scene.quality.level
                    onChosen: index => scene.quality.OnQualitySelected(index)
                }
            }
            // Kept hidden: the window is sized by its frame.
            Setting {
                objectName: "resolution"
                visible: false
                glyph: Icons.display
                key: "Settings.Resolution"

                Dropdown {
                    options: Array.from(scene.resolution.options)
                    currentIndex: scene.resolution.current
                    onChosen: index => scene.resolution.OnResolutionSelected(index)
                }
                Toggle {
                    key: "Settings.FullScreen"
                    checked: scene.resolution.isFullScreen
                    onToggled: scene.resolution.OnFullScreenToggled()
                }
            }
        }
    }
}

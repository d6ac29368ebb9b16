pragma Singleton
import QtQuick
import Hexharbour.Widgets

// Translations for any property, as in `title: Translations.text(key, { round: view.round })`. Each function reads
// `isLanguageSet`, and so its binding runs again when the language changes.
TranslationSource {
    id: translations

    readonly property string noLanguage: "No Language set."

    function text(key, parameters, source = translations) {
        return source.isLanguageSet ? source.Translate(key, parameters) : noLanguage;
    }

    function markup(key, parameters, source = translations) {
        return source.isLanguageSet ? source.TranslateMarkup(key, parameters) : noLanguage;
    }

    function picture(key, source = translations) {
        return source.isLanguageSet ? source.Picture(key) : "";
    }

    // For a label that previews another source than the game's own.
    function preview(source) {
        console.warn("Do not invoke this method in playmode.");
        return source;
    }
}

import QtQuick
import Hexharbour.Widgets

// The picture that the player's language gives to a key. Give it a size.
Picture {
    property string key
    property TranslationSource translator: Translations

    function refresh() {
        translator.languageChanged();
    }

    function internalSetExplicit(explicit: TranslationSource) {
        translator = Translations.preview(explicit);
    }

    source: width > 0 && height > 0 ? Translations.picture(key, translator) : ""
}

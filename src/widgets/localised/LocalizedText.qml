import QtQuick
import Hexharbour.Widgets

// A plain label in the player's language.
Label {
    id: label

    property string key
    property var parameters // Named values for the translation's pattern.
    property TranslationSource translator: Translations
    readonly property PlaceHolderText placeHolderText: PlaceHolderText {}

    function applyParameters(values) {
        placeHolderText.enabled = false;
        if (translator.CanApplyParameters())
            parameters = values;
    }

    function refresh() {
        translator.languageChanged();
    }

    function internalSetExplicit(explicit: TranslationSource) {
        translator = Translations.preview(explicit);
    }

    text: placeHolderText.enabled ? translator.Filler(placeHolderText.maxLength)
                                  : Translations.text(key, parameters, translator)

    // Not before now, or the key that it is declared with would end the placeholder mode.
    Component.onCompleted: keyChanged.connect(() => label.placeHolderText.enabled = false)
}

import QtQuick
import Hexharbour.Widgets

// A label in the player's language whose translation may hold our tags. Its parameters always read literally.
RichLabel {
    id: label

    property string key
    property var parameters
    property TranslationSource translator: Translations

    function applyParameters(values) {
        if (translator.CanApplyParameters())
            parameters = values;
    }

    function refresh() {
        translator.languageChanged();
    }

    function internalSetExplicit(explicit: TranslationSource) {
        translator = Translations.preview(explicit);
    }

    Binding on markup {
        when: label.translator.hasService
        value: Translations.markup(label.key, label.parameters, label.translator)
    }
}

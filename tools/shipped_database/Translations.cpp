/*
 * Turns the JSON files of languages and translations into records of the localisation context.
 * Languages are loaded first, because each key is then checked against the full list of them and
 * gets one translation for each. Errors gain detail on their way out: AddKey adds the name of the
 * key and Content::Read the file. Everything is saved in one go at the end, so an error before
 * that saves nothing.
 */
#include "Translations.h"

#include "framework/util/JsonSerializeExtensions.h"

namespace Shipping {
namespace {

using namespace Corvane::Framework;
using Platform::Error;
using Platform::JsonValue;

class TranslationImporter {
public:
    TranslationImporter(LocalisationContext& context, const Content& content)
        : context(context)
        , resources(content.Folder())
    {
    }

    void AddLanguage(const JsonValue& json)
    {
        const auto language = context.localisation.Create();
        Platform::FromJson(json, *language);
        // The id depends on the identifier, so it can only be set once the JSON has been read.
        language->id = StableGuid("language/" + language->identifier);
        context.localisation.Add(language);
        languages.push_back(language);
    }

    void AddKey(const QString& name, const JsonValue& translations, const QString& category)
    try {
        const auto key = context.localisationKeys.Create();
        // Lower case makes "Round.Left" and "round.left" the same key, so the second is reported
        // as given twice. The key itself keeps its spelling.
        key->id = StableGuid("key/" + name.toLower());
        key->key = name;
        key->category = category;
        // The first language decides whether the key is a text or a picture. With no languages
        // loaded, at() throws.
        key->SetLocalisedKeyType(KindOf(TranslationFor(*languages.at(0), translations)));
        // Has to come before the key is added, or it could find itself.
        if (const auto earlier = context.localisationKeys.Find(key->id))
            throw Error(QString("It is also in %1.json.").arg(*earlier->category));
        context.localisationKeys.Add(key);

        for (const auto& language : languages)
            AddTranslation(*key, *language, TranslationFor(*language, translations));
        // Every known language was found in the loop above, so with two languages a third entry
        // must be a name that is not known.
        if (translations.As<Platform::JsonObject>().size() > languages.size())
            throw Error("It names an unknown language.");
    } catch (const Error& error) {
        throw Error(QString("\"%1\": %2").arg(name, error.Message()));
    }

private:
    static const JsonValue& TranslationFor(const Localisation& language, const JsonValue& translations)
    {
        const JsonValue* translation = translations.Find(language.identifier);
        // An empty text counts as missing, just like an absent one.
        if (!translation || *translation == JsonValue(QString()))
            throw Error(QString("The %1 translation is missing.").arg(language.englishName));
        return *translation;
    }

    static LocalisedKeyType KindOf(const JsonValue& translation)
    {
        // Whatever is not a text is taken for a picture here, and Picture then checks that it
        // names one.
        return translation.If<QString>() ? LocalisedKeyType::Text : LocalisedKeyType::Image;
    }

    void AddTranslation(const LocalisationKey& key, const Localisation& language, const JsonValue& json)
    {
        const auto translation = context.localisedAssets.Create();
        translation->id = StableGuid(QString("translation/%1/%2").arg(language.identifier, key.key.toLower()));
        translation->localisationId = language.id;
        translation->localisationKeyId = key.id;
        // Goes by the kind of the key, not of this translation, so all languages of a key are read
        // in the same way.
        translation->value = key.GetLocalisedKeyType() == LocalisedKeyType::Text ? Pattern(json) : Picture(json);
        context.localisedAssets.Add(translation);
    }

    QString Pattern(const JsonValue& json)
    {
        formatter.FormatMessage(json.As<QString>(), {}); // Fails now rather than on a player's screen.
        return json.As<QString>();
    }

    QString Picture(const JsonValue& json) const
    {
        const QString name = Platform::Required(json.Find(u"picture"), "\"picture\"").As<QString>();
        if (!resources.Picture(name))
            throw Error(QString("There is no picture \"%1\".").arg(name));
        const QString guid = Platform::ToString(StableGuid("picture/" + name));
        // The value stored is JSON that ties a Guid to a path: "Flags/en" becomes
        // "Resources/Flags/en.svg". Keys that share a picture share its Guid.
        return JsonSerializeExtensions::JsonSerialize(GuidToResourceMap{guid, "Resources/" + name + ".svg"});
    }

    LocalisationContext& context;
    Platform::Resources resources;
    MessageFormatter formatter;
    // In the order of languages.json, which matters because AddKey takes the kind of a key from
    // the first.
    std::vector<std::shared_ptr<Localisation>> languages;
};

} // namespace

void AddTranslations(LocalisationContext& context, const Content& content)
{
    TranslationImporter importer(context, content);
    content.Read("database/languages.json", [&](const JsonValue& languages) {
        for (const JsonValue& language : languages.As<Platform::JsonArray>())
            importer.AddLanguage(language);
    });
    for (const QString& path : content.JsonFilesIn("translations")) {
        content.Read(path, [&](const JsonValue& keys) {
            for (const auto& [name, translations] : keys.As<Platform::JsonObject>())
                importer.AddKey(name, translations, QFileInfo(path).baseName());
        });
    }
    context.SaveChanges();
}

} // namespace Shipping

/*
 * Checks the translation service against a test database: the fallback between languages,
 * formatting, the choice of language, pictures, and bulk import and deletion. The fixture stores
 * four languages and builds the service on a context, a launch link and the game preferences.
 * Tests import texts, pick a language and ask for keys, and where storage matters they restart the
 * database and read it with a new context. The last tests cover merging bundles and turning rich
 * text into styled text, which need no database.
 */
#include "framework/localisation/LocalisationDTO.h"
#include "framework/localisation/LocalisationService.h"
#include "framework/localisation/RichText.h"
#include "framework/preferences/GamePreferenceService.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Testing;

namespace {

struct LaunchLink : ILaunchLanguage {
    std::optional<QString> LastLanguage() const override { return language; }

    std::optional<QString> language;
};

/// French is the default here, so that every step of the fallback chain is another language.
struct Translations : testing::Test {
    Translations()
    {
        // The contexts and the service are members and so already exist here, made on a connection
        // that is not open yet. Stored keeps to the same order: first the context, then Open.
        database.Open();
        for (const char* identifier : {"nl", "fr", "en", "de"}) {
            const auto language = context.localisation.Create();
            language->id = Guid::createUuid();
            language->identifier = identifier;
            language->isDefault = language->identifier == "fr";
            context.localisation.Add(language);
        }
        context.SaveChanges();
    }

    void Choose(const QString& identifier) { service.SetCurrentLanguage(service.GetLanguageByIdentifier(identifier)); }
    QString Text(const QString& key) { return service.GetTranslation(key, formatter); }

    /// As a next run finds them: "key language value".
    QStringList Stored()
    {
        LocalisationContext nextRun(database.Restart());
        database.Open();
        QStringList lines;
        for (const auto& asset : nextRun.localisedAssets.All()) {
            // The pointer to the key is weak, so a text whose key is gone shows up as an orphan
            // instead of being passed over.
            const auto key = asset->localisationKey.lock();
            lines += (key ? key->key : "orphan") + ' ' + asset->language.lock()->identifier + ' ' + asset->value;
        }
        lines.sort();
        return lines;
    }

    TestDatabase database;
    LocalisationContext context{database.Connection()};
    GamePreferencesContext preferencesContext{database.Connection()};
    GamePreferenceService preferences{preferencesContext};
    Platform::Resources resources{SourcePath("content")};
    LaunchLink link;
    LocalisationService service{context, resources, &link, &preferences};
    MessageFormatter formatter;
};

TEST_F(Translations, FallBackOnTheDefaultThenEnglishThenDutch)
{
    // Each key lacks the languages of the steps before its own. The key english has neither de nor
    // fr and gives the English text, although Dutch is listed first.
    service.JsonImport({{{"own", {{"de", "eigen"}, {"fr", "propre"}}}, {"default", {{"en", "no"}, {"fr", "oui"}}},
                           {"english", {{"nl", "nee"}, {"en", "yes"}}}, {"dutch", {{"nl", "ja"}}}}},
        true, {}, true);
    Choose("de");

    // OWN finds the key own, so case does not count. Keys that are unknown or empty give an empty
    // text and no error.
    const std::pair<const char*, const char*> cases[] = {
        {"OWN", "eigen"}, {"default", "oui"}, {"english", "yes"}, {"dutch", "ja"}, {"unknown", ""}, {"", ""}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Text(key), text) << key;
    // An unknown language falls back on the default, not on the chosen language, which would have
    // given eigen.
    EXPECT_EQ(service.GetTranslation("xx", "own", formatter), "propre");
}

TEST_F(Translations, AreFormattedOnlyWhenThereAreParameters)
{
    const QString pattern = "{name} has {n, plural, one {# ship} other {# ships}}";
    service.JsonImport({{{"fleet", {{"fr", pattern}}}, {"broken", {{"fr", "{n, plural"}}}}}, true, {}, true);
    // Taking a QVariant lets one lambda pass a floating point number, a whole number and a text
    // that is no number.
    const auto fleet = [&](QVariant n) {
        return service.GetTranslation("fleet", formatter, TextParameters{{"name", "{n}"}, {"n", n}});
    };

    EXPECT_EQ(Text("fleet"), pattern);
    // The name holds a placeholder itself and comes out as it went in: values that were filled in
    // are not formatted again.
    EXPECT_EQ(fleet(1.0), "{n} has 1 ship");
    EXPECT_EQ(fleet(0), "{n} has 0 ships");
    EXPECT_THROW(fleet("many"), Platform::Error);
    // Even an empty set of parameters turns formatting on, so the broken pattern throws; Text
    // passes none and would return it as it is.
    EXPECT_THROW(service.GetTranslation("broken", formatter, TextParameters()), Platform::Error);
}

TEST_F(Translations, OnlyARealChangeOfLanguageIsStoredAndAnnounced)
{
    QStringList announced;
    const auto subscription =
        service.OnLanguageChanged.Subscribe([&] { announced += service.GetCurrentLanguage()->identifier; });
    GamePreferences& stored = preferences.GetGamePreferences();

    // French is current from the start, so the first choice changes nothing, and neither does the
    // second nl. That leaves nl and fr to be announced.
    for (const char* identifier : {"fr", "nl", "nl", "fr"})
        Choose(identifier);
    EXPECT_FALSE(stored.GuidExists("SettingPreferredLanguage"));

    // Between en and de the default is announced once, although two requests, an empty and an
    // unknown one, lie between them.
    for (const char* asked : {"en", "", "unknown", "de"}) {
        link.language = asked;
        link.LaunchDataReceived.Raise();
    }
    EXPECT_THAT(announced, ElementsAre("nl", "fr", "en", "fr", "de"));

    // This Guid belongs to no stored language, so the service answers with the default.
    stored.SetGuid("SettingPreferredLanguage", Guid::createUuid());
    EXPECT_EQ(service.GetCurrentLanguage()->identifier, "fr");
    // The link still holds de, and a new service takes that rather than the preference that leads
    // nowhere.
    EXPECT_EQ(LocalisationService(context, resources, &link, &preferences).GetCurrentLanguage()->identifier, "de");
}

TEST_F(Translations, WithoutALanguageTextsSaySoAndNoneCanBeChosen)
{
    const auto stranger = context.localisation.Create();
    // It is created but not added to the context, so the service does not know it.
    stranger->identifier = "es";
    EXPECT_THAT(FailureOf([&] { service.SetCurrentLanguage(stranger); }), Mentions("'es' is not available"));

    context.SaveAtOnce([&] { context.localisation.Remove(service.GetDefaultApplicationLanguage()); });
    EXPECT_FALSE(service.IsLanguageSet());
    // With the default language gone there is nothing to fall back on: a fixed text comes back and
    // the reason is logged.
    EXPECT_EQ(Text("any"), "Language NOT found");
    EXPECT_THAT(TakeLogged(), ElementsAre("Current language could not be found"));
    EXPECT_THAT(FailureOf([&] { Choose("nl"); }), Mentions("default application language not set"));
}

TEST_F(Translations, PicturesDoNotFallBackAndAreNoTexts)
{
    const auto key = service.CreateKey("flag", LocalisedKeyType::Image, true);
    const auto translation = service.CreateTranslation(*service.GetCurrentLanguage(), *key, true, true);
    EXPECT_EQ(service.GetCurrentLanguage()->localisedAssets.size(), 1u);
    // The translation exists but has no picture path yet, which gives no picture and no error.
    EXPECT_FALSE(service.GetSprite("flag"));
    EXPECT_EQ(Text("flag"), "Key is not of type LocalisedKeyType.Text");

    translation->value = R"({"guid": "", "path": "Assets/Art/Resources/Flags/nl.png"})";
    // The path loses its part up to Resources, moves under content/pictures and gets another
    // extension: Flags/nl.png becomes Flags/nl.svg.
    EXPECT_EQ(service.GetSprite("flag"), QUrl::fromLocalFile(SourcePath("content/pictures/Flags/nl.svg")));
    // Only the French translation has a path. A text would have fallen back on it.
    EXPECT_FALSE(service.GetSprite("nl", "flag"));

    translation->value = R"({"path": "Flags/nl.png"})";
    EXPECT_EQ(FailureOf([&] { return service.GetSprite("flag"); }), "Invalid path name of resource: Flags/nl.png");
}

TEST_F(Translations, ImportsSkipUnknownLanguagesAndDeletesLeaveNoOrphans)
{
    service.JsonImport(R"({"KeyValues": {"p.a": [{"languageIdentifier": "en", "value": "old"},
        {"languageIdentifier": "xx", "value": "lost"}], "p.gone": [{"languageIdentifier": "en", "value": "-"}],
        "": []}})",
        false);
    const API::LocalisationDTO update{
        {{"A", {{"en", "new"}, {"nl", "nieuw"}, {"xx", "lost"}}}, {"b", {{"en", "bee"}}}}};
    // With false as second argument only existing keys are updated: p.a changes, while p.b is not
    // made until the next import passes true.
    service.JsonImport(update, false, "p", false);
    EXPECT_FALSE(service.KeyExists("p.b"));
    service.JsonImport(update, true, "p", false);

    // The last argument makes the import strict. Key b exists by now, so it throws, and c, which
    // came before it, is not kept either.
    EXPECT_ANY_THROW(service.JsonImport({{{"c", {{"en", "sea"}}}, {"b", {{"en", "twice"}}}}}, true, "p", true));
    EXPECT_EQ(Text("p.c"), "");
    // A strict deletion with an unknown key deletes nothing, so p.a is still there at the end. The
    // lenient one below removes what it finds.
    EXPECT_ANY_THROW(service.DeleteKeys({"a", "unknown"}, "p", true));
    service.DeleteKeys({"gone", "unknown"}, "p", false);
    EXPECT_FALSE(service.TranslationExists("en", "p.gone"));
    EXPECT_EQ(service.Keys().size(), 2u);
    EXPECT_THAT(Stored(), ElementsAre("p.a en new", "p.a nl nieuw", "p.b en bee"));
}

TEST_F(Translations, KeysCanBeDeletedWhileTheyAreWalked)
{
    service.JsonImport({{{"a", {{"en", "one"}}}, {"b", {{"nl", "twee"}}}}}, true, "", true);
    // Each turn deletes the key that the loop stands on, so a deletion may not disturb the
    // sequence being walked.
    for (const auto& key : service.Keys())
        service.DeleteKey(key, true);
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST(TranslationBundle, MergingSkipsKeysThatItHolds)
{
    API::LocalisationDTO bundle{{{"a", {}}}};
    bundle.AddLocalisationDTO({{{"a", {}}, {"b", {}}}}, "p");
    const auto keys = bundle.keyValues.Keys();
    // The incoming a is skipped although the prefix would have made it p.a: the names are compared
    // without the prefix.
    EXPECT_THAT(QStringList(keys.begin(), keys.end()), ElementsAre("a", "p.b"));
}

TEST(RichText, OnlyOurOwnTagsAreMarkup)
{
    // A newline becomes a break and an indent of 8 two hard spaces. An unknown tag or a quoted
    // link id stays visible as text, and so does whatever went through Escape.
    const std::pair<QString, QString> cases[] = {
        {"<#F44336><b>-5</b></color>\nR&D", "<font color=\"#F44336\"><b>-5</b></font><br>R&amp;D"},
        {"<indent=8><link=id_1>go</link></indent>", "&nbsp;&nbsp;<a href=\"id_1\">go</a>"},
        {"<img src=x><link=\"x\">", "&lt;img src=x&gt;&lt;link=&quot;x&quot;&gt;"},
        {RichText::Escape("<b><lt>"), "&lt;b&gt;&lt;lt&gt;"},
    };
    for (const auto& [markup, styled] : cases)
        EXPECT_EQ(RichText::ToStyledText(markup), styled);
}

} // namespace

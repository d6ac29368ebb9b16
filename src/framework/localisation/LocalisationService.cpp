/*
 * Answers for texts and pictures in the player's language, and edits the keys and translations
 * behind them. The current language is not held here: it is read from the preferences at each
 * request, and the default language stands in when none is chosen. A lookup then goes through that
 * language's translations and compares the names of their keys. Keys and translations are added,
 * updated and removed inside `Change`, which drops the cached key list and either saves at once or
 * leaves saving to an enclosing call.
 */
#include "framework/localisation/LocalisationService.h"

#include "framework/localisation/LocalisationDTO.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "framework/util/JsonSerializeExtensions.h"
#include "platform/Log.h"

#include <QScopeGuard>

namespace Corvane::Framework {
namespace {

using JsonSerializeExtensions::JsonDeserialize;
using JsonSerializeExtensions::TryJsonDeserialize;
using Platform::Error;

// Written into the database by `CreateTranslation` and recognised by `GetSprite`. If this text
// changed, placeholders already stored would be taken for picture JSON.
constexpr auto NewTranslation = "New Translation";
// Handed back as if it were a translation, so a caller sees this text and gets no exception.
constexpr auto LanguageNotFound = "Language NOT found";

bool IsNamed(const LocalisationKey& key, const QString& name)
{
    // Comparing the lengths first spares the slower comparison for names that cannot match.
    return key.key.size() == name.size() && key.key.compare(name, Qt::CaseInsensitive) == 0;
}

/// Null also when there is no language.
std::shared_ptr<LocalisedAsset> FindTranslation(const Localisation* language, const QString& keyName)
{
    if (!language)
        return nullptr;
    for (const auto& translation : language->localisedAssets) {
        // The link to the key is weak. A translation whose key is gone is passed over.
        if (const auto key = translation->localisationKey.lock(); key && IsNamed(*key, keyName))
            return translation;
    }
    return nullptr;
}

LocalisedKeyType KindOf(const LocalisedAsset& translation)
{
    // Needs a translation whose key is still alive, as `lock` is not checked here. The callers
    // pass what `FindTranslation` returned, which has just seen the key.
    return translation.localisationKey.lock()->GetLocalisedKeyType();
}

QString Prefixed(const QString& prefix, const QString& name)
{
    // "menu" and "start" give "menu.start". An empty prefix adds no leading dot.
    return prefix.isEmpty() ? name : prefix + u'.' + name;
}

} // namespace

LocalisationContext::LocalisationContext(IConnection& connection)
    : DocumentContext(connection)
    , localisation(Set<Localisation>())
    , localisedAssets(Set<LocalisedAsset>())
    , localisationKeys(Set<LocalisationKey>())
{
    FinishConstruction();
}

LocalisationService::LocalisationService(LocalisationContext& context, const Platform::Resources& resources,
    const ILaunchLanguage* launchLanguage, IGamePreferenceService* gamePreferenceService)
    : context(context)
    , resources(resources)
    , launchLanguage(launchLanguage)
    , gamePreferenceService(gamePreferenceService)
{
    if (launchLanguage) {
        // Applied once before subscribing, because a link may have been accepted before this
        // service existed and its event would not come again.
        SetLanguageBasedOnExternalData();
        launchSubscription = launchLanguage->LaunchDataReceived.Subscribe([this] { SetLanguageBasedOnExternalData(); });
    }
}

std::vector<std::shared_ptr<Localisation>> LocalisationService::Languages()
{
    return context.localisation.SelectWhere(" order by Identifier");
}

std::shared_ptr<Localisation> LocalisationService::GetLanguageByIdentifier(const QString& languageIdentifier)
{
    const auto language = FirstLanguage("where Identifier == ?", {languageIdentifier});
    // Still null if no language is marked as default, so callers have to check.
    return language ? language : GetDefaultApplicationLanguage();
}

std::shared_ptr<Localisation> LocalisationService::GetDefaultApplicationLanguage()
{
    return FirstLanguage("where IsDefault == ?", {true});
}

std::shared_ptr<Localisation> LocalisationService::FirstLanguage(
    const QString& query, const Platform::QueryArguments& arguments)
{
    const auto found = context.localisation.SelectWhere(query, arguments);
    // If several rows match, the first one returned counts.
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<Localisation> LocalisationService::GetCurrentLanguage()
{
    std::shared_ptr<Localisation> chosen;
    if (gamePreferenceService) {
        const GamePreferences& preferences = gamePreferenceService->GetGamePreferences();
        // A stored id whose language no longer exists leads to the default language, just like no
        // stored id.
        if (preferences.GuidExists(LocalisationPreferenceKey))
            chosen = context.localisation.Find(preferences.GetGuid(LocalisationPreferenceKey));
    }
    return chosen ? chosen : GetDefaultApplicationLanguage();
}

void LocalisationService::SetCurrentLanguage(const std::shared_ptr<Localisation>& newSelectedLanguage)
{
    if (!newSelectedLanguage)
        throw Error("new language cannot be null.");
    const Guid id = newSelectedLanguage->id;
    // Knowing the id is not enough: the object itself must be tracked by this context, so a
    // detached copy of a known language is refused.
    if (!context.localisation.Find(id)
        || context.localisation.GetEntityState(newSelectedLanguage) == EntityState::Detached) {
        throw Error(QString("Can't change current language; language '%1' is not available in the context.")
                        .arg(newSelectedLanguage->identifier));
    }
    if (!gamePreferenceService)
        throw Error("cannot change current language: gamePreferenceService is null.");
    // Required even when another language is chosen. It also ensures that `GetCurrentLanguage`
    // below returns a language.
    const auto defaultLanguage = GetDefaultApplicationLanguage();
    if (!defaultLanguage)
        throw Error("cannot change current language: default application language not set.");
    // Choosing the current language again neither saves nor raises the event, for instance when a
    // second link names the same language.
    if (GetCurrentLanguage()->id == id)
        return;

    GamePreferences& preferences = gamePreferenceService->GetGamePreferences();
    // The default is stored as the absence of a choice. A player who picked it will therefore
    // follow if another language becomes the default.
    if (id == defaultLanguage->id)
        preferences.RemoveGuid(LocalisationPreferenceKey);
    else
        preferences.SetGuid(LocalisationPreferenceKey, id);
    // Saved before the event, so handlers that ask for the current language get the new one, and a
    // failed save that throws raises no event.
    gamePreferenceService->UpdateGamePreferences();
    OnLanguageChanged.Raise();
}

void LocalisationService::SetLanguageBasedOnExternalData()
{
    const QString identifier = launchLanguage ? launchLanguage->LastLanguage().value_or("") : "";
    // A link without a language changes nothing. One that names an unknown language selects the
    // default, because the lookup falls back on it, and so replaces an earlier choice of the
    // player.
    if (!identifier.isEmpty())
        SetCurrentLanguage(GetLanguageByIdentifier(identifier));
}

QString LocalisationService::GetTranslation(
    const QString& key, IMessageFormatter& messageFormatter, const std::optional<TextParameters>& textParameters)
{
    if (const auto language = GetCurrentLanguage())
        return GetTranslation(*language, key, messageFormatter, textParameters);
    Platform::Log::Warning("Current language could not be found");
    return LanguageNotFound;
}

QString LocalisationService::GetTranslation(const QString& languageIdentifier, const QString& key,
    IMessageFormatter& messageFormatter, const std::optional<TextParameters>& textParameters)
{
    const auto language = GetLanguageByIdentifier(languageIdentifier);
    return language ? GetTranslation(*language, key, messageFormatter, textParameters) : LanguageNotFound;
}

QString LocalisationService::GetTranslation(const Localisation& localisation, const QString& key,
    IMessageFormatter& messageFormatter, const std::optional<TextParameters>& textParameters)
{
    // An empty key gives the empty text without a search.
    const auto translation = key.isEmpty() ? nullptr : FindWithFallback(localisation, key);
    if (!translation)
        return {};
    if (KindOf(*translation) != LocalisedKeyType::Text)
        return "Key is not of type LocalisedKeyType.Text";
    // Parameters that are present but empty still go through the formatter; just their absence
    // returns the raw pattern.
    return textParameters ? messageFormatter.FormatMessage(translation->value, *textParameters) : translation->value;
}

std::shared_ptr<LocalisedAsset> LocalisationService::FindWithFallback(
    const Localisation& localisation, const QString& key)
{
    // The first hit wins, in the order of the requested language, the default, "en" and "nl". A
    // translation counts as a hit even if its value is empty. Where "en" or "nl" is not a known
    // language, the lookup searches the default once more, which changes nothing.
    auto translation = FindTranslation(&localisation, key);
    if (!translation)
        translation = FindTranslation(GetDefaultApplicationLanguage().get(), key);
    for (const char* identifier : {"en", "nl"}) {
        if (!translation)
            translation = FindTranslation(GetLanguageByIdentifier(identifier).get(), key);
    }
    return translation;
}

bool LocalisationService::TranslationExists(const QString& languageIdentifier, const QString& key)
{
    // An unknown language is replaced by the default, but the key is not sought in further
    // languages, so this can be false where `GetTranslation` finds a text.
    return FindTranslation(GetLanguageByIdentifier(languageIdentifier).get(), key) != nullptr;
}

std::optional<Sprite> LocalisationService::GetSprite(const QString& key)
{
    const auto language = GetCurrentLanguage();
    return language ? GetSprite(*language, key) : std::nullopt;
}

std::optional<Sprite> LocalisationService::GetSprite(const QString& languageIdentifier, const QString& key)
{
    const auto language = GetLanguageByIdentifier(languageIdentifier);
    return language ? GetSprite(*language, key) : std::nullopt;
}

std::optional<Sprite> LocalisationService::GetSprite(const Localisation& localisation, const QString& key)
{
    const auto translation = FindTranslation(&localisation, key);
    if (!translation || KindOf(*translation) != LocalisedKeyType::Image)
        return std::nullopt;
    // An image that has not been chosen yet is a normal state, so it is sorted out before the JSON
    // is read and logs no warning.
    if (translation->value.isEmpty() || translation->value == NewTranslation)
        return std::nullopt;

    const auto reference = TryJsonDeserialize<GuidToResourceMap>(translation->value);
    if (!reference) {
        Platform::Log::Warning(QString("The stored picture of %1 could not be read and counts as absent.").arg(key));
        return std::nullopt;
    }
    const QString& path = reference->path;
    const std::optional<QString> name = ResourceNameIn(path);
    // A value that is not readable JSON counts as absent, but a readable one whose path yields no
    // resource name throws.
    if (!name)
        throw Error("Invalid path name of resource: " + path);
    // Kept by resource name, so keys and languages that share a picture load it once. An edited
    // translation leads to another name, which is why `Change` need not clear these.
    if (!loadedSprites.contains(*name))
        loadedSprites.insert(*name, resources.Picture(*name));
    return loadedSprites.value(*name);
}

const std::vector<std::shared_ptr<LocalisationKey>>& LocalisationService::CachedKeys()
{
    // Loaded on first use and again after a `Change`. The returned reference is valid until the
    // next `Change`, which destroys the list.
    if (!cachedKeys)
        cachedKeys = context.localisationKeys.SelectWhere(" order by Key");
    return *cachedKeys;
}

std::shared_ptr<LocalisationKey> LocalisationService::GetTranslationKey(const QString& keyName)
{
    const auto& keys = CachedKeys();
    // Compares in memory so that `IsNamed` decides, with the same rule as the search through
    // translations. The result is a shared pointer and outlives the cached list.
    const auto found = std::ranges::find_if(keys, [&](const auto& key) { return IsNamed(*key, keyName); });
    return found == keys.end() ? nullptr : *found;
}

std::shared_ptr<LocalisationKey> LocalisationService::CreateKey(
    const QString& keyName, LocalisedKeyType localisedKeyType, bool saveContext)
{
    const auto key = context.localisationKeys.Create();
    key->id = Guid::createUuid();
    key->key = keyName;
    key->SetLocalisedKeyType(localisedKeyType);
    // Does not check whether the name is taken; that is up to the caller. With `saveContext`
    // false, an enclosing `Change` has to save.
    Change(saveContext, [&] { context.localisationKeys.Add(key); });
    return key;
}

// Takes the pointer by value, so the key stays alive after its removal, while its list of
// translations is still being read.
void LocalisationService::DeleteKey(std::shared_ptr<LocalisationKey> localisationKey, bool saveContext)
{
    Change(saveContext, [&] {
        context.localisationKeys.Remove(localisationKey);
        context.localisedAssets.RemoveRange(localisationKey->localisedAssets);
    });
}

void LocalisationService::DeleteKeys(const QStringList& keys, const QString& prefix, bool quickAndDirty)
{
    // All are looked up first, so that a wrong name in a batch deletes nothing.
    Platform::OrderedSet<std::shared_ptr<LocalisationKey>> found;
    // The set keeps a key once even if the batch names it twice, say as "Start" and "start".
    // Unless `quickAndDirty` is set, unknown names are passed over.
    for (const QString& name : keys) {
        if (const auto key = GetTranslationKey(Prefixed(prefix, name)))
            found.Add(key);
        else if (quickAndDirty)
            throw Error(QString("There is no key \"%1\".").arg(Prefixed(prefix, name)));
    }
    // Either this call saves or the inner ones do, never both: three keys take one save with
    // `quickAndDirty` and three without.
    Change(quickAndDirty, [&] {
        for (const auto& key : found)
            DeleteKey(key, !quickAndDirty);
    });
}

std::shared_ptr<LocalisedAsset> LocalisationService::CreateTranslation(
    const Localisation& language, const LocalisationKey& key, bool withSafeguardChecks, bool saveContext)
{
    // A batch import leaves these checks out, having just found the language and created the key
    // itself.
    if (withSafeguardChecks && !context.localisation.Find(language.id))
        throw Error("Language does not exists in database.");
    if (withSafeguardChecks && !context.localisationKeys.Find(key.id))
        throw Error("Key does not exists in database.");

    const auto translation = context.localisedAssets.Create();
    translation->id = Guid::createUuid();
    translation->localisationId = language.id;
    translation->localisationKeyId = key.id;
    translation->value = NewTranslation;
    // Adding it also enters it in the lists of its language and its key.
    Change(saveContext, [&] { context.localisedAssets.Add(translation); });
    return translation;
}

void LocalisationService::UpdateTranslation(const std::shared_ptr<LocalisedAsset>& translation, bool saveContext)
{
    // The caller sets the new value on the translation first; this call then reports it to the
    // context.
    Change(saveContext, [&] { context.localisedAssets.Update(translation); });
}

void LocalisationService::JsonImport(const QString& jsonData, bool addUnknownKeys)
{
    JsonImport(JsonDeserialize<API::LocalisationDTO>(jsonData), addUnknownKeys, {}, true);
}

void LocalisationService::JsonImport(
    const API::LocalisationDTO& dto, bool addUnknownKeys, const QString& prefix, bool quickAndDirty)
{
    const bool isCareful = !quickAndDirty;
    // Exactly one level saves. A new key with texts in two known languages takes one save in a
    // batch. Otherwise it takes five: one for the key, and for each text one to create the
    // translation and one to fill it.
    Change(quickAndDirty, [&] {
        for (const auto& [name, texts] : dto.keyValues) {
            // Tested before the prefix is added, which would turn an empty name into "prefix.".
            if (name.isEmpty())
                continue;
            // A batch skips this search and creates the key straight away, so `addUnknownKeys`
            // matters in careful mode alone. There, a save for one name drops the cached keys, and
            // the search for the next name loads them again.
            auto key = isCareful ? GetTranslationKey(Prefixed(prefix, name)) : nullptr;
            if (!key && isCareful && !addUnknownKeys)
                continue;
            // New keys are made for texts; an existing key keeps its type.
            if (!key)
                key = CreateKey(Prefixed(prefix, name), LocalisedKeyType::Text, isCareful);
            for (const auto& [languageIdentifier, text] : texts)
                ImportText(*key, languageIdentifier, text, isCareful);
        }
    });
}

void LocalisationService::ImportText(
    const LocalisationKey& key, const QString& languageIdentifier, const QString& text, bool isCareful)
{
    // Not `GetLanguageByIdentifier`, which would put an unknown language's texts into the default one.
    const auto language = FirstLanguage("where Identifier == ?", {languageIdentifier});
    // The text is dropped without an error, though a key created for it remains.
    if (!language)
        return;
    // Careful mode overwrites an existing translation, while a batch adds a new one without
    // looking.
    auto translation = isCareful ? FindTranslation(language.get(), key.key) : nullptr;
    if (!translation)
        translation = CreateTranslation(*language, key, isCareful, isCareful);
    translation->value = text;
    UpdateTranslation(translation, isCareful);
}

void LocalisationService::Change(bool saveContext, const std::function<void()>& makeChanges)
{
    // The guard runs after the save and also when an exception leaves this method, so a list
    // loaded while the changes were being made does not survive. Nested calls each drop it again,
    // which does no harm.
    const QScopeGuard dropCache([this] { cachedKeys.reset(); });
    if (saveContext)
        context.SaveAtOnce(makeChanges);
    else
        makeChanges();
}

} // namespace Corvane::Framework

/*
 * Declares a service that finds translated text and sprites by key, and that creates, deletes and
 * imports the stored records behind them. A lookup can go by the current language, by a language's
 * identifier or by a language record, and for text the caller brings the formatter that fills in
 * the parameters. The records belong to one context, while keys and sprites are also held in
 * members between calls, so a change to the records concerns those members too.
 */
#pragma once

#include "framework/localisation/ILocalisationService.h"
#include "framework/mapper/DocumentContext.h"

namespace Corvane::Framework {

class IGamePreferenceService;

// The three sets belong to one context, so changes to languages, keys and assets wait for the same
// `SaveChanges`.
struct LocalisationContext : DocumentContext {
    explicit LocalisationContext(IConnection& connection);

    DbSet<Localisation> localisation;
    DbSet<LocalisedAsset> localisedAssets;
    DbSet<LocalisationKey> localisationKeys;
};

class LocalisationService final : public ILocalisationService {
public:
    static constexpr auto LocalisationPreferenceKey = "SettingPreferredLanguage";

    /// A tool may have neither launch data nor preferences; it then stays in the default language.
    LocalisationService(LocalisationContext& context, const Platform::Resources& resources,
        const ILaunchLanguage* launchLanguage, IGamePreferenceService* gamePreferenceService);

    std::vector<std::shared_ptr<Localisation>> Languages() override;
    std::shared_ptr<Localisation> GetLanguageByIdentifier(const QString& languageIdentifier) override;
    std::shared_ptr<Localisation> GetDefaultApplicationLanguage();
    // There is no separate flag: each call runs the full `GetCurrentLanguage`, and null from it
    // means that no language is set.
    bool IsLanguageSet() override { return GetCurrentLanguage() != nullptr; }
    std::shared_ptr<Localisation> GetCurrentLanguage() override;
    void SetCurrentLanguage(const std::shared_ptr<Localisation>& newSelectedLanguage) override;
    void SetLanguageBasedOnExternalData();

    // `std::nullopt` says that no parameters were given, which an empty map does not. The
    // formatter is not const because formatting may add to its cache of parsed patterns.
    QString GetTranslation(const QString& key, IMessageFormatter& messageFormatter,
        const std::optional<TextParameters>& textParameters = std::nullopt) override;
    QString GetTranslation(const QString& languageIdentifier, const QString& key, IMessageFormatter& messageFormatter,
        const std::optional<TextParameters>& textParameters = std::nullopt) override;
    QString GetTranslation(const Localisation& localisation, const QString& key, IMessageFormatter& messageFormatter,
        const std::optional<TextParameters>& textParameters = std::nullopt);
    bool TranslationExists(const QString& languageIdentifier, const QString& key);

    std::optional<Sprite> GetSprite(const QString& key) override;
    // Both arguments are strings, so a call with the two swapped still compiles: the language
    // comes first, then the key.
    std::optional<Sprite> GetSprite(const QString& languageIdentifier, const QString& key) override;
    std::optional<Sprite> GetSprite(const Localisation& localisation, const QString& key);

    // Returning by value copies the cached list, so a caller may keep it across later changes. The
    // records in it are still the shared ones.
    std::vector<std::shared_ptr<LocalisationKey>> Keys() override { return CachedKeys(); }
    bool KeyExists(const QString& key) override { return GetTranslationKey(key) != nullptr; }
    std::shared_ptr<LocalisationKey> GetTranslationKey(const QString& keyName);
    std::shared_ptr<LocalisationKey> CreateKey(
        const QString& keyName, LocalisedKeyType localisedKeyType, bool saveContext);
    void DeleteKey(std::shared_ptr<LocalisationKey> localisationKey, bool saveContext);
    void DeleteKeys(const QStringList& keys, const QString& prefix, bool quickAndDirty) override;

    std::shared_ptr<LocalisedAsset> CreateTranslation(
        const Localisation& language, const LocalisationKey& key, bool withSafeguardChecks, bool saveContext);
    void UpdateTranslation(const std::shared_ptr<LocalisedAsset>& translation, bool saveContext);

    void JsonImport(const QString& jsonData, bool addUnknownKeys);
    void JsonImport(
        const API::LocalisationDTO& dto, bool addUnknownKeys, const QString& prefix, bool quickAndDirty) override;

private:
    /// Valid until the next change.
    const std::vector<std::shared_ptr<LocalisationKey>>& CachedKeys();
    std::shared_ptr<Localisation> FirstLanguage(const QString& query, const Platform::QueryArguments& arguments);
    std::shared_ptr<LocalisedAsset> FindWithFallback(const Localisation& localisation, const QString& key);
    void ImportText(const LocalisationKey& key, const QString& languageIdentifier, const QString& text, bool isCareful);
    // The edits arrive as a function, so this method decides when they run and what happens before
    // and after them.
    void Change(bool saveContext, const std::function<void()>& makeChanges);

    // Held by reference and not owned: the context and the resources must outlive the service.
    LocalisationContext& context;
    const Platform::Resources& resources;
    const ILaunchLanguage* launchLanguage;
    IGamePreferenceService* gamePreferenceService;
    // No value is different from an empty list: the first means that nothing is cached, the second
    // that there are no keys.
    std::optional<std::vector<std::shared_ptr<LocalisationKey>>> cachedKeys;
    QHash<QString, std::optional<Sprite>> loadedSprites;
    // Declared last and therefore destroyed first, while the members that a launch callback could
    // use still exist.
    Platform::EventHandle launchSubscription;
};

} // namespace Corvane::Framework

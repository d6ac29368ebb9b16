#pragma once

#include "framework/localisation/Localisation.h"
#include "framework/localisation/MessageFormatter.h"
#include "framework/util/SpriteCache.h"
#include "platform/Event.h"

namespace Corvane::Framework {

namespace API {
struct LocalisationDTO;
}

/// The language that a launch link asks for. The listener for launch data provides it.
class ILaunchLanguage {
public:
    virtual ~ILaunchLanguage() = default;

    /// Raised for every accepted link, whether or not it names a language.
    Platform::Event<> LaunchDataReceived;

    virtual std::optional<QString> LastLanguage() const = 0;
};

/// The languages, the player's choice among them, and every text and picture that depends on it. Keys ignore case.
class ILocalisationService {
public:
    virtual ~ILocalisationService() = default;

    /// Ordered by identifier.
    virtual std::vector<std::shared_ptr<Localisation>> Languages() = 0;
    /// Ordered by key.
    virtual std::vector<std::shared_ptr<LocalisationKey>> Keys() = 0;
    /// The default language stands in for an unknown one.
    virtual std::shared_ptr<Localisation> GetLanguageByIdentifier(const QString& languageIdentifier) = 0;

    Platform::Event<> OnLanguageChanged;

    virtual bool IsLanguageSet() = 0;
    virtual bool KeyExists(const QString& key) = 0;
    virtual std::shared_ptr<Localisation> GetCurrentLanguage() = 0;
    virtual void SetCurrentLanguage(const std::shared_ptr<Localisation>& newSelectedLanguage) = 0;

    /// Falls back on the default language, English and Dutch, and then on the empty text. Without parameters the
    /// pattern comes back as it is stored.
    virtual QString GetTranslation(const QString& key, IMessageFormatter& messageFormatter,
        const std::optional<TextParameters>& textParameters = std::nullopt) = 0;
    virtual QString GetTranslation(const QString& languageIdentifier, const QString& key,
        IMessageFormatter& messageFormatter, const std::optional<TextParameters>& textParameters = std::nullopt) = 0;

    /// Pictures do not fall back on another language.
    virtual std::optional<Sprite> GetSprite(const QString& key) = 0;
    virtual std::optional<Sprite> GetSprite(const QString& languageIdentifier, const QString& key) = 0;

    /// `quickAndDirty` saves once for the whole batch, and trusts that the keys are all new.
    virtual void JsonImport(
        const API::LocalisationDTO& dto, bool addUnknownKeys, const QString& prefix, bool quickAndDirty) = 0;
    /// `quickAndDirty` saves once for the whole batch, and requires that the keys all exist.
    virtual void DeleteKeys(const QStringList& keys, const QString& prefix, bool quickAndDirty) = 0;
};

} // namespace Corvane::Framework

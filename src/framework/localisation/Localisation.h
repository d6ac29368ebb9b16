#pragma once

#include "framework/database/RecordType.h"
#include "platform/Guid.h"

namespace Corvane::Framework {

struct LocalisedAsset;

/// A language.
struct Localisation : IState {
    Guid id;
    QString identifier; ///< Two letters, such as "en".
    QString englishName;
    QString nativeName;
    bool isDefault = false;
    std::vector<std::shared_ptr<LocalisedAsset>> localisedAssets;

    static void Describe(Platform::Record<Localisation>& record);
};

enum class LocalisedKeyType { Text, Image };

/// Mark a member that holds the key of a text or of an image, for tools.
struct LocalisationSelectorAttribute {};
struct LocalisationImageSelectorAttribute {};

struct LocalisationKey : IState {
    Guid id;
    QString key;
    std::optional<QString> category;
    int localisedKeyType = 0;
    std::vector<std::shared_ptr<LocalisedAsset>> localisedAssets;

    LocalisedKeyType GetLocalisedKeyType() const { return static_cast<LocalisedKeyType>(localisedKeyType); }
    void SetLocalisedKeyType(LocalisedKeyType type) { localisedKeyType = static_cast<int>(type); }

    static void Describe(Platform::Record<LocalisationKey>& record);
};

/// The translation of one key into one language.
struct LocalisedAsset : IState {
    Guid id;
    Guid localisationId;
    Guid localisationKeyId;
    QString value; ///< A message pattern, or for an image the JSON of a `GuidToResourceMap`.
    std::weak_ptr<LocalisationKey> localisationKey;
    std::weak_ptr<Localisation> language;

    static void Describe(Platform::Record<LocalisedAsset>& record);
};

/// The value of an image's translation.
struct GuidToResourceMap {
    QString guid;
    QString path; ///< Runs through a folder "Resources/".

    static void Describe(Platform::Record<GuidToResourceMap>& record);
};

} // namespace Corvane::Framework

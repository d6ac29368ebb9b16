/*
 * Describes the JSON form of a bundle of translations and merges one bundle into another under a
 * prefix.
 */
#include "framework/localisation/LocalisationDTO.h"

#include "platform/json/JsonForm.h"

namespace Corvane::Framework::API {

void LocalisationKeyValueDTO::Describe(Platform::Record<LocalisationKeyValueDTO>& record)
{
    record.Field("languageIdentifier", &LocalisationKeyValueDTO::languageIdentifier)
        .Field("value", &LocalisationKeyValueDTO::value);
}

void LocalisationDTO::AddLocalisationDTO(const LocalisationDTO& localisationDTO, const QString& prefix)
{
    for (const auto& [key, translations] : localisationDTO.keyValues) {
        // With the prefix "menu", "start" becomes "menu.start". A "start" already held here skips
        // it, and a "menu.start" already held keeps its translations.
        if (!keyValues.Contains(key))
            keyValues.TryAdd(prefix + u'.' + key, translations);
    }
}

void LocalisationDTO::Describe(Platform::Record<LocalisationDTO>& record)
{
    record.Field("KeyValues", &LocalisationDTO::keyValues);
}

} // namespace Corvane::Framework::API

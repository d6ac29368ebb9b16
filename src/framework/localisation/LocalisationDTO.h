#pragma once

#include "platform/OrderedMap.h"
#include "platform/reflection/Record.h"

namespace Corvane::Framework::API {

struct LocalisationKeyValueDTO {
    QString languageIdentifier;
    QString value;

    static void Describe(Platform::Record<LocalisationKeyValueDTO>& record);
};

/// A bundle of translations, by key.
struct LocalisationDTO {
    Platform::OrderedMap<QString, std::vector<LocalisationKeyValueDTO>> keyValues;

    /// Adds each key of the other bundle as "prefix.key", unless this one holds it already, with or without the prefix.
    void AddLocalisationDTO(const LocalisationDTO& localisationDTO, const QString& prefix);

    static void Describe(Platform::Record<LocalisationDTO>& record);
};

} // namespace Corvane::Framework::API

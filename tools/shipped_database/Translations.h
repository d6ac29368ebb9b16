#pragma once

#include "Content.h"
#include "framework/localisation/LocalisationService.h"

namespace Shipping {

/// Saves the languages of database/languages.json and the keys of every file in translations/:
///
///     "Round.Left": { "en": "{count, plural, one {# round} other {# rounds}} left", "nl": "..." },
///     "Language.Flag": { "en": { "picture": "Flags/en" }, "nl": { "picture": "Flags/nl" } }
///
/// A missing translation or picture, a malformed pattern and a key that is given twice are errors.
void AddTranslations(Corvane::Framework::LocalisationContext& context, const Content& content);

} // namespace Shipping

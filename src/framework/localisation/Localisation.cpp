/*
 * Lists the names under which the members of the localisation classes are stored, with their keys,
 * indexes and limits. Three classes describe tables, and the fourth describes the JSON inside an
 * image's translation. The names are part of the stored data: after a renaming, the old column no
 * longer matches and the member keeps its default.
 */
#include "framework/localisation/Localisation.h"

#include "framework/mapper/Attributes.h"
#include "platform/json/JsonForm.h"

namespace Corvane::Framework {

void Localisation::Describe(Platform::Record<Localisation>& record)
{
    record.Mark(TableAttribute{"Localisations"}).Mark(MigrateAttribute{MigrationType::MigrateNew});
    // `LocalisationService` spells out `Identifier` and `IsDefault` in its queries, so a renaming
    // has to reach those too.
    record.Field("Id", &Localisation::id, PrimaryKeyAttribute())
        .Field("Identifier", &Localisation::identifier, RequiredAttribute(), MinLengthAttribute{2},
            MaxLengthAttribute{2}, IndexAttribute())
        .Field("EnglishName", &Localisation::englishName)
        .Field("NativeName", &Localisation::nativeName)
        .Field("IsDefault", &Localisation::isDefault)
        .Field("LocalisedAssets", &Localisation::localisedAssets, NavigationPropertyAttribute());
}

void LocalisationKey::Describe(Platform::Record<LocalisationKey>& record)
{
    record.Mark(TableAttribute{"LocalisationKeys"}).Mark(MigrateAttribute{MigrationType::MigrateNew});
    // `LocalisedKeyType` is stored as a number, 0 for text and 1 for an image, so the enum's
    // values must keep their order.
    record.Field("Id", &LocalisationKey::id, PrimaryKeyAttribute())
        .Field("Key", &LocalisationKey::key, StringIndexAttribute{64, true})
        .Field("Category", &LocalisationKey::category, StringIndexAttribute{32, false})
        .Field("LocalisedKeyType", &LocalisationKey::localisedKeyType)
        .Field("LocalisedAssets", &LocalisationKey::localisedAssets, NavigationPropertyAttribute());
}

void LocalisedAsset::Describe(Platform::Record<LocalisedAsset>& record)
{
    record.Mark(TableAttribute{"LocalisedAssets"}).Mark(MigrateAttribute{MigrationType::MigrateNew});
    // The foreign keys name their tables as text, which must equal the `TableAttribute` of the
    // class they point to.
    record.Field("Id", &LocalisedAsset::id, PrimaryKeyAttribute())
        .Field(
            "LocalisationId", &LocalisedAsset::localisationId, ForeignKeyAttribute{"Localisations"}, IndexAttribute())
        .Field("LocalisationKeyId", &LocalisedAsset::localisationKeyId, ForeignKeyAttribute{"LocalisationKeys"},
            IndexAttribute())
        .Field("Value", &LocalisedAsset::value)
        .Field("LocalisationKey", &LocalisedAsset::localisationKey, NavigationPropertyAttribute())
        .Field("Language", &LocalisedAsset::language, NavigationPropertyAttribute());
}

void GuidToResourceMap::Describe(Platform::Record<GuidToResourceMap>& record)
{
    record.Field("guid", &GuidToResourceMap::guid).Field("path", &GuidToResourceMap::path);
}

} // namespace Corvane::Framework

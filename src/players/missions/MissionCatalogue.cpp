/*
 * Loads the list of shipped missions from the "missions" resource and looks up the data version of
 * a mission in it. The constructor checks each entry once and throws at the first incomplete one,
 * so a catalogue that exists has passed the check as a whole.
 */
#include "players/missions/MissionCatalogue.h"

#include "platform/Resources.h"
#include "platform/json/JsonForm.h"

namespace Corvane::Framework {

void CatalogueEntry::Describe(Platform::Record<CatalogueEntry>& record)
{
    record.Inherit<MissionState>()
        .Field("ObjectiveCount", &CatalogueEntry::objectiveCount)
        .Field("DataVersion", &CatalogueEntry::dataVersion);
}

MissionCatalogue::MissionCatalogue(const Platform::Resources& resources)
{
    const std::optional<QString> text = resources.Text("missions");
    Platform::FromJson(Platform::ParseJson(Platform::Required(text, "mission catalogue")), entries);

    for (const CatalogueEntry& entry : entries) {
        // The optionals are tested for presence alone. The objective count starts at 0, so an
        // entry that never sets it fails here.
        const bool isComplete = !entry.id.isNull() && entry.name && entry.mainSceneName && entry.objectiveCount > 0
            && SymanticVersion::IsValid(entry.dataVersion);
        if (!isComplete) {
            // The message names the mission by its number, since the id may be the very thing that
            // is missing.
            throw Platform::Error(QString("Mission %1 of the catalogue needs an Id, a Name, a MainSceneName, an "
                                          "ObjectiveCount and a DataVersion.")
                                      .arg(entry.number));
        }
    }
}

SymanticVersion MissionCatalogue::DataVersionOf(const Guid& missionId) const
{
    // A linear search that stops at the first entry with the id.
    const auto entry = std::ranges::find(entries, missionId, &CatalogueEntry::id);
    if (entry == entries.end())
        throw Platform::Error(QString("Mission %1 is not in the catalogue.").arg(Platform::ToString(missionId)));
    return SymanticVersion(entry->dataVersion);
}

} // namespace Corvane::Framework

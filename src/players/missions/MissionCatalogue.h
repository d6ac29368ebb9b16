#pragma once

#include "players/missions/MissionRecords.h"

namespace Platform {
class Resources;
}

namespace Corvane::Framework {

/// One entry of content/missions.json: a mission's record, and what the database does not hold.
struct CatalogueEntry : MissionState {
    /// One for each round, or one for the whole mission.
    int objectiveCount = 0;
    /// The version of the game whose schema the mission's file follows.
    QString dataVersion;

    static void Describe(Platform::Record<CatalogueEntry>& record);
};

/// The list of shipped missions, from which the build also fills the shipped database.
class MissionCatalogue {
public:
    /// Throws for an entry that could not be played.
    explicit MissionCatalogue(const Platform::Resources& resources);

    const std::vector<CatalogueEntry>& Entries() const { return entries; }
    SymanticVersion DataVersionOf(const Guid& missionId) const;

private:
    std::vector<CatalogueEntry> entries;
};

} // namespace Corvane::Framework

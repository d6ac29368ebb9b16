#pragma once

#include "players/custom_missions/CustomMission.h"
#include "players/store/IRepository.h"

namespace Corvane::Framework {

/// Custom missions with their objectives and promotions.
class ICustomMissionRepository : public IRepository<CustomMission> {
public:
    /// Updates all of them in one save.
    virtual void UpdateRange(const std::vector<CustomMission>& missions) = 0;
    /// Deletes the draft and inserts its successor in one save. The two may have objectives of the same id.
    virtual void Replace(const CustomMission& draft, const CustomMission& successor) = 0;

    virtual bool Exists(const Guid& id) = 0;
    /// Whether some stored mission has an objective of that id.
    virtual bool HasObjective(const Guid& id) = 0;
    virtual std::optional<CustomMission> FindByPortalMissionId(const Guid& id) = 0;
    /// Ignores letter case.
    virtual std::optional<CustomMission> ByCode(const QString& code) = 0;
    /// By the device's clock.
    virtual std::vector<CustomMission> PublishedAndDataOlderThan(TimeSpan span) = 0;

    /// One entry for each promotion, ordered by name.
    virtual std::vector<CustomMission> Promoted(const Guid& organisationId) = 0;
    /// The same for the promotions that have begun and not ended at that moment.
    virtual std::vector<CustomMission> Promoted(const Guid& organisationId, DateTime dateTime) = 0;
    /// What the editor lists for the user: drafts, and the missions they published from here.
    virtual std::vector<CustomMission> Drafts(const Guid& userId) = 0;

    /// The missions stay, and no event is raised.
    virtual void DeletePromotions(const Guid& organisationId) = 0;
};

} // namespace Corvane::Framework

/*
 * Keeps custom missions in the game's store, adding lookups, bulk updates and promotion handling
 * to the shared base repository. The two existence checks are answered inline, from the base or
 * from the objective set of the context. The context and the clock are held by reference, so both
 * must outlive the repository.
 */
#pragma once

#include "platform/Environment.h"
#include "players/custom_missions/ICustomMissionRepository.h"
#include "players/missions/MissionRepository.h"

namespace Corvane::Framework {

class CustomMissionRepository
    : public BaseMissionRepository<ICustomMissionRepository, CustomMission, CustomMissionState, CustomObjectiveState> {
public:
    CustomMissionRepository(GameContext& context, const Platform::IClock& clock);

    void UpdateRange(const std::vector<CustomMission>& missions) override;
    /// Raises `Updated` before `Deleted`.
    void Delete(const CustomMission& mission) override;
    void Replace(const CustomMission& draft, const CustomMission& successor) override;

    bool Exists(const Guid& id) override { return Contains(id); }
    // Asks the set of all objectives directly, so the caller need not know which mission holds the
    // id.
    bool HasObjective(const Guid& id) override { return context.customObjectives.Find(id) != nullptr; }
    std::optional<CustomMission> FindByPortalMissionId(const Guid& id) override;
    std::optional<CustomMission> ByCode(const QString& code) override;
    std::vector<CustomMission> PublishedAndDataOlderThan(TimeSpan span) override;
    std::vector<CustomMission> Promoted(const Guid& organisationId) override;
    std::vector<CustomMission> Promoted(const Guid& organisationId, DateTime dateTime) override;
    std::vector<CustomMission> Drafts(const Guid& userId) override;

    void DeletePromotions(const Guid& organisationId) override;

private:
    void Remove(const CustomMission& mission, const std::function<void()>& inTheSameSave);
    DbSet<CustomMissionPromotionState>::Entities PromotionsTo(const Guid& organisationId) const;

    // Reference members also mean that a repository cannot be reassigned to another context.
    GameContext& context;
    const Platform::IClock& clock;
};

} // namespace Corvane::Framework

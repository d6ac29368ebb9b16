#include "players/custom_missions/CustomMissionRepository.h"

namespace Corvane::Framework {
namespace {

std::vector<CustomMission> MissionsByName(const DbSet<CustomMissionPromotionState>::Entities& promotions)
{
    std::vector<CustomMission> missions;
    for (const auto& promotion : promotions) {
        if (auto mission = promotion->customMission.lock())
            missions.emplace_back(std::move(mission));
    }
    std::ranges::stable_sort(missions, [](const CustomMission& left, const CustomMission& right) {
        return left.Name().localeAwareCompare(right.Name()) < 0;
    });
    return missions;
}

/// A key can be tracked only once, so a stored objective that the successor has as well moves over to it.
void HandOverObjectives(CustomMissionState& draft, CustomMissionState& successor)
{
    for (auto& objective : successor.objectives) {
        const auto stored = std::ranges::find(draft.objectives, objective->id, &CustomObjectiveState::id);
        if (stored == draft.objectives.end())
            continue;
        **stored = *objective;
        objective = *stored;
        draft.objectives.erase(stored);
    }
}

} // namespace

CustomMissionRepository::CustomMissionRepository(GameContext& context, const Platform::IClock& clock)
    : BaseMissionRepository(context)
    , context(context)
    , clock(clock)
{
}

void CustomMissionRepository::UpdateRange(const std::vector<CustomMission>& missions)
{
    context.SaveAtOnce([&] {
        for (const CustomMission& mission : missions)
            UpdateRecord(mission.State());
    });
    for (const CustomMission& mission : missions)
        Updated.Raise(mission);
}

void CustomMissionRepository::Delete(const CustomMission& mission)
{
    Update(mission);
    BaseMissionRepository::Delete(mission);
}

void CustomMissionRepository::Replace(const CustomMission& draft, const CustomMission& successor)
{
    Update(draft);
    const SharedRecord& added = successor.State();
    const auto draftObjectives = draft.State()->objectives;
    try {
        context.SaveAtOnce([&] {
            // Adding a mission would add its objectives, also those that are stored. An update tells them apart.
            auto objectives = std::exchange(added->objectives, {});
            set.Add(added);
            added->objectives = std::move(objectives);
            HandOverObjectives(*draft.State(), *added);
            set.Update(added);
            RemoveRecord(draft.State());
        });
    } catch (...) {
        draft.State()->objectives = draftObjectives;
        for (const auto& objective : draftObjectives)
            objective->mission = draft.State();
        throw;
    }
    Deleted.Raise(draft);
    Inserted.Raise(successor);
}

std::optional<CustomMission> CustomMissionRepository::FindByPortalMissionId(const Guid& id)
{
    return SelectFirst("where PortalMissionId == ?", {id});
}

std::optional<CustomMission> CustomMissionRepository::ByCode(const QString& code)
{
    for (const CustomMission& mission : All()) {
        if (mission.Code() && mission.Code()->toLower() == code.toLower())
            return mission;
    }
    return std::nullopt;
}

std::vector<CustomMission> CustomMissionRepository::PublishedAndDataOlderThan(TimeSpan span)
{
    std::vector<CustomMission> missions = Select("where Code != ? & PortalMissionId != ?", {nullptr, Guid()});
    std::erase_if(missions, [limit = clock.UtcNow() - span](const CustomMission& mission) {
        return !mission.IsDataFetched() || mission.State()->dataFetchedAt >= limit;
    });
    return missions;
}

std::vector<CustomMission> CustomMissionRepository::Promoted(const Guid& organisationId)
{
    return MissionsByName(PromotionsTo(organisationId));
}

std::vector<CustomMission> CustomMissionRepository::Promoted(const Guid& organisationId, DateTime dateTime)
{
    // Only an absent end comes before the first of all moments.
    return MissionsByName(context.customMissionPromotions.SelectWhere(
        "where OrganisationId == ? & ? > PromotedFrom & (PromotedTo < ? || ? < PromotedTo)",
        {organisationId, dateTime, Platform::MinDateTime, dateTime}));
}

std::vector<CustomMission> CustomMissionRepository::Drafts(const Guid& userId)
{
    return Select("where CreatorId == ? & ShowInEditor == ?", {userId, true});
}

void CustomMissionRepository::DeletePromotions(const Guid& organisationId)
{
    context.SaveAtOnce([&] { context.customMissionPromotions.RemoveRange(PromotionsTo(organisationId)); });
}

void CustomMissionRepository::RemoveRecord(const SharedRecord& mission)
{
    context.customMissionPromotions.RemoveRange(mission->promotions);
    BaseMissionRepository::RemoveRecord(mission);
}

DbSet<CustomMissionPromotionState>::Entities CustomMissionRepository::PromotionsTo(const Guid& organisationId) const
{
    return context.customMissionPromotions.SelectWhere("where OrganisationId == ?", {organisationId});
}

} // namespace Corvane::Framework

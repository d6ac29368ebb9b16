/*
 * Stores custom missions with their objectives and promotions, and finds them by code, creator,
 * age of their data or promotion. Changes run inside SaveAtOnce, and the events raised here follow
 * only once it has returned, so listeners do not hear of a save that failed. Delete and Replace
 * share Remove, which also puts the record in memory back when the save fails.
 */
#include "players/custom_missions/CustomMissionRepository.h"

#include "framework/localisation/Culture.h"

namespace Corvane::Framework {
namespace {

std::vector<CustomMission> MissionsByName(const DbSet<CustomMissionPromotionState>::Entities& promotions)
{
    std::vector<CustomMission> missions;
    for (const auto& promotion : promotions) {
        // The link to the mission is weak, so a promotion whose mission is no longer there is
        // skipped.
        if (auto mission = promotion->customMission.lock())
            missions.emplace_back(std::move(mission));
    }
    const QCollator order = Culture::TextOrder();
    // The stable sort keeps missions with equal names in the order of their promotions.
    std::ranges::stable_sort(missions, [&order](const CustomMission& left, const CustomMission& right) {
        return order.compare(left.Name(), right.Name()) < 0;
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
        // The successor now lists the object that is already tracked, with the new values copied
        // into it. Erasing it from the draft's list keeps it from being deleted along with the
        // draft. If the draft has objectives 1 and 2 and the successor 2 and 3, then 2 moves over,
        // 1 goes with the draft and 3 is new.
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
    // A second loop, so that no listener runs before the whole range has been saved.
    for (const CustomMission& mission : missions)
        Updated.Raise(mission);
}

void CustomMissionRepository::Delete(const CustomMission& mission)
{
    Remove(mission, [] {});
    Deleted.Raise(mission);
}

void CustomMissionRepository::Replace(const CustomMission& draft, const CustomMission& successor)
{
    Remove(draft, [&] {
        // Adding a mission would add all its objectives, also those that are stored. An update tells them apart.
        const SharedRecord& added = successor.State();
        auto objectives = std::exchange(added->objectives, {});
        set.Add(added);
        added->objectives = std::move(objectives);
        HandOverObjectives(*draft.State(), *added);
        set.Update(added);
    });
    // Both changes are saved by now, so a listener to Deleted can already find the successor.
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
        // Case does not matter, so ab3 finds AB3. Missions without a code are passed over.
        if (mission.Code() && mission.Code()->toLower() == code.toLower())
            return mission;
    }
    return std::nullopt;
}

std::vector<CustomMission> CustomMissionRepository::PublishedAndDataOlderThan(TimeSpan span)
{
    std::vector<CustomMission> missions = Select("where Code != ? & PortalMissionId != ?", {nullptr, Guid()});
    // An empty fetch time compares as less than any moment and would pass for very old, hence the
    // separate test. With a span of 30 days on 31 March, data fetched on 1 March at the same time
    // of day is left out, and anything earlier stays in.
    std::erase_if(missions, [limit = clock.UtcNow() - span](const CustomMission& mission) {
        return !mission.IsDataFetched() || mission.State()->dataFetchedAt >= limit;
    });
    return missions;
}

std::vector<CustomMission> CustomMissionRepository::Promoted(const Guid& organisationId)
{
    return MissionsByName(PromotionsTo(organisationId));
}

// Both ends are exclusive: a promotion from 10:00 to 12:00 is found at 11:00, but not at 10:00 or
// 12:00.
std::vector<CustomMission> CustomMissionRepository::Promoted(const Guid& organisationId, DateTime dateTime)
{
    // Only an absent end comes before the first of all moments.
    return MissionsByName(context.customMissionPromotions.SelectWhere(
        "where OrganisationId == ? & ? > PromotedFrom & (PromotedTo < ? || ? < PromotedTo)",
        {organisationId, dateTime, Platform::MinDateTime, dateTime}));
}

std::vector<CustomMission> CustomMissionRepository::Drafts(const Guid& userId)
{
    // Goes by the editor flag and not by the code, so a published mission that has the flag set is
    // listed as well.
    return Select("where CreatorId == ? & ShowInEditor == ?", {userId, true});
}

void CustomMissionRepository::DeletePromotions(const Guid& organisationId)
{
    context.SaveAtOnce([&] { context.customMissionPromotions.RemoveRange(PromotionsTo(organisationId)); });
}

void CustomMissionRepository::Remove(const CustomMission& mission, const std::function<void()>& inTheSameSave)
{
    // So that objectives which were taken off its list go too.
    Update(mission);

    const SharedRecord& record = mission.State();
    // Copies the lists of pointers too, so the objectives and promotions stay alive while the save
    // empties the originals.
    const CustomMissionState before = *record;
    try {
        context.SaveAtOnce([&] {
            // Runs before the record is removed, so objectives that Replace hands over have left
            // the draft's list by then.
            inTheSameSave();
            context.customMissionPromotions.RemoveRange(record->promotions);
            RemoveRecord(record);
        });
    } catch (...) {
        // A failed save does not refill the lists, and the next update would delete what they lack.
        *record = before;
        // The assignment restores the list but not what its objectives point to, and
        // HandOverObjectives may have overwritten their link to this mission.
        for (const auto& objective : record->objectives)
            objective->mission = record;
        throw;
    }
}

DbSet<CustomMissionPromotionState>::Entities CustomMissionRepository::PromotionsTo(const Guid& organisationId) const
{
    return context.customMissionPromotions.SelectWhere("where OrganisationId == ?", {organisationId});
}

} // namespace Corvane::Framework

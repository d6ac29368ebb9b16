/*
 * Serves published missions from the repository where it can, and otherwise downloads them and
 * stores what arrives. A mission enters the store complete through a search by code, or as a shell
 * through a promotion; `FetchData` fills a shell later, and `DeleteData` can empty a mission
 * again. Requests start inside `Attempt`, so that a missing player or code rejects the promise
 * instead of throwing at the caller. The continuations use `this` and are therefore bound to
 * `lifetime`.
 */
#include "players/custom_missions/CustomMissionService.h"

#include "platform/Attempt.h"
#include "players/IGame.h"
#include "players/custom_missions/PackedMission.h"
#include "remote_api/endpoints/CustomMissions.h"

namespace Corvane::Framework {

using Platform::Promise;
using Platform::Required;

namespace {

/// A mission that is known by name only. It counts as a draft until it is given its code.
CustomMission ShellOf(const API::CustomMissionDTO& record, const API::MissionDTO& portalMission)
{
    CustomMission mission(std::make_shared<CustomMissionState>());
    TakeOrigin(record, mission);
    // Written to the record itself, so no name change is announced for a mission that is not
    // stored yet.
    mission.State()->name = portalMission.displayName;
    return mission;
}

} // namespace

CustomMissionService::CustomMissionService(const IGame& game, ICustomMissionRepository& repository,
    API::CustomMission& api, API::CustomMissionPromotion& promotionApi, const Platform::IClock& clock)
    : game(game)
    , repository(repository)
    , api(api)
    , promotionApi(promotionApi)
    , clock(clock)
{
}

Promise<CustomMission> CustomMissionService::GetMissionByCode(const QString& code)
{
    return Platform::Attempt([&] {
        if (const std::optional<CustomMission> stored = repository.ByCode(code)) {
            // A stored mission with this code but no portal id is removed before the download. If
            // it stayed and the download had the same id, `StoreDownload` would return it
            // unchanged.
            if (!stored->PortalMissionId().isNull())
                return Promise<CustomMission>::Resolved(*stored);
            repository.Delete(*stored);
        }
        return api.GetOne(Player().AuthToken(), code).For(lifetime).Then([this](const auto& reply) {
            return StoreDownload(FoundByCode(reply));
        });
    });
}

Promise<> CustomMissionService::FetchData(const CustomMission& mission)
{
    return Platform::Attempt([&] {
        return api.GetOne(Player().AuthToken(), Required(mission.Code(), "mission code"))
            .For(lifetime)
            .Then([this, mission = mission](const auto& reply) mutable {
                // Objectives that the mission already holds keep their ids. The check matters only
                // for the others, whose ids may be stored under another mission.
                Unpack(FoundByCode(reply).data, mission, ObjectiveIsStored());
                // Last, because it closes the mission to changes.
                mission.State()->dataFetchedAt = clock.UtcNow();
                repository.Update(mission);
            });
    });
}

Promise<> CustomMissionService::UpdatePromotions()
{
    return Platform::Attempt([&] {
        // Read once, before the request, so the reply is stored for the organisation that was
        // asked about even if the active player changes meanwhile.
        const Guid organisationId = Player().Organisation().Id();
        return promotionApi.Get(Player().AuthToken(), organisationId)
            .For(lifetime)
            .Then([this, organisationId](const auto& reply) {
                // Checked before the deletion: a reply without a list leaves the stored promotions
                // alone, while an empty list clears them.
                const auto& records = Required(reply, "list of promotions");
                repository.DeletePromotions(organisationId);
                for (const auto& record : records)
                    StorePromotion(*record, organisationId);
            });
    });
}

void CustomMissionService::DeleteData(TimeSpan span)
{
    std::vector<CustomMission> missions = repository.PublishedAndDataOlderThan(span);
    // Takes them out of this local list only; in the store they stay as they are, with their data.
    std::erase_if(missions, std::mem_fn(&CustomMission::ShowInEditor));
    for (CustomMission& mission : missions)
        mission.DeleteData();
    repository.UpdateRange(missions);
}

/// The backend keeps the ids of the objectives that a mission was published with, and a publication that was sent
/// twice gives two missions the same ones. The second is played under new ids, as a pasted mission is.
std::function<bool(const Guid&)> CustomMissionService::ObjectiveIsStored() const
{
    // Queries the repository at each call, so it also sees objectives stored since it was made. It
    // captures `this` and must not outlive the service.
    return [this](const Guid& id) { return repository.HasObjective(id); };
}

const IPlayer& CustomMissionService::Player() const
{
    return Required(game.ActivePlayer(), "active player");
}

CustomMission CustomMissionService::StoreDownload(const API::CustomMissionDTO& record)
{
    // Another answer may have brought it while this one was under way.
    if (repository.Exists(record.IdAsGuid()))
        return repository.Get(record.IdAsGuid());

    // The mission is built completely before `Insert`, so a record that lacks a required part
    // throws and leaves nothing half stored.
    const API::MissionDTO& portalMission = Required(record.mission, "mission record");
    CustomMission mission = ShellOf(record, portalMission);
    // Has to come before the fetch time is set, because that closes the mission to changes.
    Unpack(record.data, mission, ObjectiveIsStored());
    mission.Publish(Required(record.code, "mission code"), portalMission.IdAsGuid());
    // A record without a creator is accepted and gets a null id.
    mission.State()->creatorId = record.creator ? record.creator->IdAsGuid() : Guid();
    mission.State()->dataFetchedAt = clock.UtcNow();
    repository.Insert(mission);
    return mission;
}

void CustomMissionService::StorePromotion(const API::CustomMissionPromotionDTO& record, const Guid& organisationId)
{
    const API::CustomMissionDTO& promoted = Required(record.custommission, "promoted mission");
    const API::MissionDTO& portalMission = Required(record.mission, "mission record");
    const Guid missionId = promoted.IdAsGuid();
    const Guid portalMissionId = portalMission.IdAsGuid();
    // A known mission is reused and keeps its data. If the list promotes one new mission twice,
    // the first record stores the shell, and the second finds it here and adds its promotion to
    // it.
    const CustomMission mission =
        repository.Exists(missionId) ? repository.Get(missionId) : ShellOf(promoted, portalMission);

    auto promotion = std::make_shared<CustomMissionPromotionState>();
    promotion->id = record.IdAsGuid();
    promotion->organisationId = organisationId;
    promotion->promotedFrom = record.periodStartAt;
    promotion->promotedTo = record.periodEndsAt;
    promotion->customMissionId = missionId;
    promotion->customMission = mission.State();

    // Goes around the setters, since a mission whose data was fetched is closed to changes but can
    // still be promoted.
    CustomMissionState& state = *mission.State();
    state.promotions.push_back(std::move(promotion));
    state.code = promoted.code;
    // With a portal id, `GetMissionByCode` answers from the store, even while the mission has no
    // data.
    state.portalMissionId = portalMissionId;
    state.showInEditor = false;
    repository.InsertOrUpdate(mission);
}

} // namespace Corvane::Framework

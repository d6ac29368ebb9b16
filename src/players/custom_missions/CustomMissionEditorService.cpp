/*
 * Creates drafts for the active player, copies missions into new drafts and publishes drafts
 * through the backend. New missions start from Blank, are filled in, and are stored only as the
 * last step, so a failure before that leaves nothing behind. Calls to the backend note the author
 * before the request, so a change of player while waiting does not alter whom the result belongs
 * to. Publishing does not convert the draft itself: it builds a separate copy from the reply,
 * which then replaces the draft.
 */
#include "players/custom_missions/CustomMissionEditorService.h"

#include "platform/Attempt.h"
#include "players/custom_missions/PackedMission.h"

// What waits for an answer holds a copy of the service, which is nothing but references to services of the whole run.

namespace Corvane::Framework {

using Platform::Promise;
using Platform::Required;

namespace {

API::MissionToPublish ToPublish(const CustomMission& draft)
{
    return {.name = draft.Name(),
        .gameVersion = draft.CreatedWithGameVersion(),
        .creatorId = draft.CreatorId(),
        .creatorOrganisationId = draft.State()->creatorOrganisationId,
        .data = Pack(draft)};
}

// StorePublished uses this to tell whether the draft was edited while the request ran. The data is
// compared in its stored, compressed form, so nothing has to be unpacked.
auto AuthorsWork(const CustomMission& mission)
{
    const CustomMissionState& state = *mission.State();
    return std::tuple(state.name, state.data, state.oneStarScore, state.twoStarScore, state.threeStarScore);
}

} // namespace

CustomMissionEditorService::CustomMissionEditorService(const IGame& game, ICustomMissionRepository& repository,
    const Time::ITimeService& timeService, API::CustomMission& api, const Platform::IClock& clock)
    : game(game)
    , repository(repository)
    , timeService(timeService)
    , api(api)
    , clock(clock)
{
}

CustomMission CustomMissionEditorService::New(bool save, const QString& name, const QString& iconPath) const
{
    const CustomMission draft = Blank(ActiveAuthor());
    draft.State()->createdWithGameVersion = game.Version().ToString();
    draft.State()->name = name;
    draft.State()->iconPath = iconPath;
    // A draft that is not saved lives only in its handles until Save, which can insert as well as
    // update.
    if (save)
        repository.Insert(draft);
    return draft;
}

Promise<CustomMission> CustomMissionEditorService::LoadFromWeb(const QString& code, Check check) const
{
    return Platform::Attempt([&] {
        const Member author = ActiveAuthor();
        // FoundByCode stands outside the try, so what it throws keeps its own type, while a
        // failure to make the draft is wrapped.
        return api.GetOne(author.bearer, code).Then([*this, author, check](const auto& reply) {
            const API::CustomMissionDTO& record = FoundByCode(reply);
            try {
                return StoreDuplicate(record, author, check);
            } catch (const std::exception&) {
                // The cause goes along, for a caller that can tell the player why.
                std::throw_with_nested(CustomMissionNotFoundException("Duplication of web mission failed."));
            }
        });
    });
}

CustomMission CustomMissionEditorService::Duplicate(const API::CustomMissionDTO& dto, const Check& check) const
{
    return StoreDuplicate(dto, ActiveAuthor(), check);
}

CustomMission CustomMissionEditorService::Duplicate(const CustomMission& source, const Check& check) const
{
    const CustomMissionState& original = *source.State();
    CustomMission draft = Blank(ActiveAuthor());
    CustomMissionState& copy = *draft.State();
    copy.createdWithGameVersion = source.CreatedWithGameVersion().ToString();
    // Taken over in stored form, without unpacking and packing again. A source whose data has been
    // deleted makes Required throw here, before anything is stored.
    copy.data = Required(original.data, "mission data");
    copy.name = source.Name() + CopySuffix;
    copy.iconPath = original.iconPath;
    copy.mainSceneName = original.mainSceneName;
    copy.oneStarScore = original.oneStarScore;
    copy.twoStarScore = original.twoStarScore;
    copy.threeStarScore = original.threeStarScore;
    for (const auto& objective : original.objectives)
        draft.AddObjective(CustomObjective(Guid::createUuid(), objective->name, objective->number));
    // Runs on the finished draft, objectives included, and before the insert, so a check that
    // throws leaves the store unchanged.
    if (check)
        check(draft);
    repository.Insert(draft);
    return draft;
}

void CustomMissionEditorService::Save(const CustomMission& mission) const
{
    repository.InsertOrUpdate(mission);
}

void CustomMissionEditorService::Trash(const CustomMission& mission) const
{
    repository.Delete(mission);
}

Promise<CustomMission> CustomMissionEditorService::Publish(const CustomMission& draft) const
{
    return Platform::Attempt([&] {
        const Member author = ActiveAuthor();
        // A copy of the record and not another handle, because the draft can be edited and saved
        // while the request runs. If the name was Castle when sent and is Tower when the answer
        // comes, this copy still says Castle, and StorePublished sees the difference.
        const CustomMission asSent(std::make_shared<CustomMissionState>(*draft.State()));
        return api.PostOne(author.bearer, ToPublish(draft))
            .Catch([](const std::exception& failure) -> std::shared_ptr<API::CustomMissionDTO> {
                Platform::Log::Exception(failure);
                // Rethrows the same exception, so the caller gets the original type and not the
                // general publishing error below.
                throw;
            })
            .Then([*this, asSent, author](const auto& reply) {
                try {
                    return StorePublished(Required(reply, "published mission"), asSent, author);
                } catch (const std::exception& failure) {
                    // The backend has answered by now, so this concerns only reading and storing
                    // the reply. The cause is logged here because the new exception does not carry
                    // it.
                    Platform::Log::Exception(failure);
                    throw CustomMissionPublishingException("Unknown error occurred when parsing server response.");
                }
            });
    });
}

Member CustomMissionEditorService::ActiveAuthor() const
{
    // Throws when nobody is active, so the methods here ask for the author before they create or
    // send anything.
    return Member::Of(Required(game.ActivePlayer(), "active player"));
}

CustomMission CustomMissionEditorService::Blank(const Member& author) const
{
    auto state = std::make_shared<CustomMissionState>();
    state->id = Guid::createUuid();
    state->creatorId = author.userId;
    state->creatorOrganisationId = author.organisationId;
    state->createdAt = timeService.GetDateTime(Time::TimeFormat::UTC);
    // The mission counts as fetched from the start. A copy that gets published is thus closed to
    // changes at once, and PublishedAndDataOlderThan can measure its age.
    state->dataFetchedAt = clock.UtcNow();
    state->showInEditor = true;
    return CustomMission(std::move(state));
}

CustomMission CustomMissionEditorService::StoreDuplicate(
    const API::CustomMissionDTO& dto, const Member& author, const Check& check) const
{
    CustomMission draft = Blank(author);
    draft.State()->createdWithGameVersion = SymanticVersion(dto.gameVersion).ToString();
    draft.State()->name = Required(dto.mission, "mission record").displayName + CopySuffix;
    Unpack(dto.data, draft);
    // The unpacked objectives may carry the ids of the published mission, which may be stored here
    // as well. New ids keep the two sets of keys apart.
    for (const auto& objective : draft.State()->objectives)
        objective->id = Guid::createUuid();
    if (check)
        check(draft);
    repository.Insert(draft);
    return draft;
}

// Takes the draft as it was sent and settles what happens to the stored one. Unchanged, it is
// replaced by the copy; edited in the meantime, it stays beside the copy; deleted in the meantime,
// only the copy is inserted.
CustomMission CustomMissionEditorService::StorePublished(
    const API::CustomMissionDTO& reply, const CustomMission& draft, const Member& author) const
{
    const API::MissionDTO& portalMission = Required(reply.mission, "mission record");
    CustomMission copy = Blank(author);
    TakeOrigin(reply, copy);
    copy.State()->name = portalMission.displayName;
    Unpack(reply.data, copy);
    // Has to come after Unpack: Blank has already set the fetch time, so once code and id are
    // there the setters refuse content.
    copy.Publish(Required(reply.code, "mission code"), portalMission.IdAsGuid());

    // What was saved while the answer was on its way is not in the copy, and so stays a draft.
    if (repository.Exists(draft.Id()) && AuthorsWork(repository.Get(draft.Id())) == AuthorsWork(draft))
        repository.Replace(repository.Get(draft.Id()), copy);
    else
        repository.Insert(copy);
    return copy;
}

} // namespace Corvane::Framework

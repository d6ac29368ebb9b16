/*
 * Fetches achievement definitions and the member's progress from the backend into the local store,
 * and uploads progress earned here. Everything starts from events that the constructor subscribes
 * to: start-up and logout fetch definitions, login and a change of group fetch progress, and a
 * saved achievement has its progress uploaded. The progress flow looks up the membership id,
 * stores what the backend has, and then uploads what is dirty. The flows share withoutMembership,
 * which spares the backend repeated questions about the same member.
 */
#include "players/achievements/SynchronisationService.h"

#include "framework/events/AggregateEvents.h"
#include "framework/time/ITimeService.h"
#include "players/achievements/AchievementContext.h"
#include "remote_api/ApiExceptions.h"
#include "remote_api/endpoints/Accounts.h"

namespace Corvane::Framework::Achievements {

using namespace AggregateEvents;
using Platform::Promise;
using Platform::Required;

namespace {

/// The backend has said already that the member has no membership, which stays so until a new login or change of
/// group.
struct KnownWithoutMembership : Platform::Error {
    using Error::Error;
};

/// Ends a flow. Being offline is nothing to report, nor what has been reported once.
void Finish(const Promise<>& flow)
{
    // Each handler takes only its own type, so a different failure passes both and reaches Done.
    // MembershipOf relies on this: its first rejection is a plain Platform::Error and gets
    // through, while later ones for the same member end here.
    flow.Catch<NoConnectivityException>([](const auto&) {}).Catch<KnownWithoutMembership>([](const auto&) {}).Done();
}

// The token counts too, so the same user in the same organisation is asked about again once the
// token has changed.
bool IsSame(const Member& one, const Member& other)
{
    return one.userId == other.userId && one.organisationId == other.organisationId && one.bearer == other.bearer;
}

bool MeansAlreadyExists(const std::exception& failure)
{
    // Another kind of exception gives a null pointer, and a refusal may come without a list of
    // errors, so both are checked before the codes are read.
    const auto* refusal = dynamic_cast<const HttpClientErrorException*>(&failure);
    return refusal && refusal->Errors() && std::ranges::any_of(*refusal->Errors(), [](const JsonApi::Error& error) {
        return error.code == "achievement-progress-exists";
    });
}

std::shared_ptr<Achievement> DefinitionFrom(const API::AchievementDTO& received)
{
    auto definition = std::make_shared<Achievement>();
    definition->id = received.IdAsGuid();
    definition->identifier = received.identifier;
    definition->displayName = received.displayName;
    definition->description = received.description;
    definition->target = received.target;
    definition->addedAt = received.addedAt;
    return definition;
}

/// The record that the backend already knows by this id, or else the one for that achievement that it does not know
/// yet.
std::shared_ptr<AchievementProgress> CounterpartIn(
    const DbSet<AchievementProgress>::Entities& local, const API::Progress::Response& received)
{
    // The id goes first: a record that already carries it must win over another one for the same
    // achievement that has none.
    auto found = std::ranges::find(local, received.IdAsGuid(), &AchievementProgress::portalId);
    if (found == local.end()) {
        found = std::ranges::find_if(local, [&](const auto& record) {
            return record->portalId.isNull() && record->achievementId == received.achievementId;
        });
    }
    return found == local.end() ? nullptr : *found;
}

/// Local values win, except that a completion is never lost.
void Merge(const API::Progress::Response& received, AchievementProgress& record)
{
    // Set whether or not the values are taken over, since SendClientProgress patches a record that
    // has this id and posts one that has not. With 5 of 10 here and 3 received without a
    // completion, the record keeps 5; with 10 received and a completion time, it takes both.
    record.portalId = received.IdAsGuid();
    if (received.completedAt && !record.completedAt) {
        record.completedAt = received.completedAt;
        record.progress = received.progress;
    }
}

} // namespace

SynchronisationService::SynchronisationService(AchievementContext& context, const IAchievementRepository& repository,
    const Time::ITimeService& timeService, API::Progress& achievementProgressServer,
    API::Achievement& achievementServer, Framework::API::OrganisationMembership& organisationMembershipServer,
    const AchievementProgressFactory& achievementProgressFactory)
    : context(context)
    , timeService(timeService)
    , achievementProgressServer(achievementProgressServer)
    , achievementServer(achievementServer)
    , organisationMembershipServer(organisationMembershipServer)
    , achievementProgressFactory(achievementProgressFactory)
{
    const auto fetchDefinitions = [this](const auto&) { FetchAndStoreServerAchievements(); };
    const auto fetchProgress = [this](const PlayerEvent& event) { FetchAndStoreServerProgress(event.Player); };

    // The repository is needed only for this subscription and is not kept. The handlers capture
    // this, so the service must stay where it is in memory while they are subscribed.
    subscriptions += repository.AchievementSaved.Subscribe([this](const auto& saved) { SendNewProgress(*saved); });
    subscriptions += EventAggregator::Subscribe<ApplicationInitialized>(fetchDefinitions);
    subscriptions += EventAggregator::Subscribe<PlayerLoggedIn>(fetchProgress);
    subscriptions += EventAggregator::Subscribe<PlayerGroupChanged>(fetchProgress);
    subscriptions += EventAggregator::Subscribe<PlayerLoggedOut>(fetchDefinitions);
}

void SynchronisationService::FetchAndStoreServerAchievements()
{
    Finish(achievementServer.Get().For(lifetime).Then(
        [this](const auto& reply) { StoreAchievements(Required(reply, "list of achievements")); }));
}

void SynchronisationService::StoreAchievements(const JsonApi::Records<API::AchievementDTO>& received)
{
    // The full list is built before the store is touched, so a record that cannot be converted
    // leaves the old definitions in place.
    DbSet<Achievement>::Entities definitions;
    for (const auto& record : received)
        definitions.push_back(DefinitionFrom(*record));
    context.ReplaceAchievements(definitions);
}

void SynchronisationService::FetchAndStoreServerProgress(const IPlayer& player)
{
    // Comes before the early returns, so that each login or change of group forgets the earlier
    // answer even when nothing is fetched this time.
    withoutMembership.reset();
    if (!player.Organisation().IsSet())
        return;
    // An offline login after a logout has no token; what it earns goes up with the next login online.
    const Member member = Member::Of(player);
    if (member.bearer.isEmpty())
        return;
    // Each step waits for the one before it. Were dirty progress sent first, a record that the
    // backend already holds but that has no portalId here would be posted instead of patched.
    Finish(MembershipOf(member)
               .Then([this, member](const Guid& membershipId) {
                   return achievementProgressServer.GetForUserAndOrganisation(member.bearer, membershipId);
               })
               .Then([this, member](const auto& reply) {
                   StoreServerProgress(Required(reply, "list of achievement progress"), member);
                   return SendDirtyProgress(member);
               }));
}

void SynchronisationService::StoreServerProgress(
    const JsonApi::Records<API::Progress::Response>& received, const Member& member)
{
    // Read once, before the loop adds anything; CounterpartIn searches this list and not the
    // store.
    const auto local = context.ProgressOf(member.userId, member.organisationId);
    context.SaveAtOnce([&] {
        for (const auto& response : received) {
            ProgressRecord record = CounterpartIn(local, *response);
            if (!record) {
                record =
                    achievementProgressFactory.Create(response->achievementId, member.userId, member.organisationId);
                // Merge takes over progress only together with a completion, so a new record must
                // be given the received value here. Otherwise an achievement that stands at 3 of
                // 10 on the backend would keep whatever the factory gave it.
                record->progress = response->progress;
                context.achievementProgress.Add(record);
            }
            Merge(*response, *record);
            context.achievementProgress.Update(record);
        }
    });
}

// Uploads a single record after it was saved, without fetching first. The backend may therefore
// hold progress for the achievement that is not known here, which SendClientProgress has to cope
// with.
void SynchronisationService::SendNewProgress(const PlayerAchievement& achievement)
{
    const std::optional<Guid> progressId = achievement.ProgressId();
    if (!progressId)
        return;
    const ProgressRecord record = context.achievementProgress.Find(*progressId);
    const Member member{record->userId, record->organisationId, achievement.Player()->AuthToken()};
    if (member.bearer.isEmpty())
        return;
    Finish(MembershipOf(member).Then([this, record, member](const Guid& membershipId) {
        return SendClientProgress(membershipId, record, member.bearer);
    }));
}

Promise<> SynchronisationService::SendDirtyProgress(const Member& member)
{
    return MembershipOf(member).Then([this, member](const Guid& membershipId) {
        // Runs only once the membership is known, so it also sees what was changed during that
        // request.
        const auto dirty = context.achievementProgress.SelectWhere(
            "where UserId == ? & OrganisationId == ? & (ModifiedAt > SyncedAt || SyncedAt = null)",
            {member.userId, member.organisationId});
        // Each upload ends its own flow, so one that fails does not stop the others. The returned
        // promise does not wait for their answers.
        for (const ProgressRecord& record : dirty)
            Finish(SendClientProgress(membershipId, record, member.bearer));
    });
}

Promise<> SynchronisationService::SendClientProgress(
    const Guid& membershipId, const ProgressRecord& record, const QString& bearer)
{
    // In this service the id comes only from replies of the backend, so a record that has one
    // exists there and is updated instead of created.
    if (!record->portalId.isNull())
        return Patch(record, bearer);

    // Taken before the request goes out, since the record can change while the answer is under
    // way. If it is sent at 10:00:00, changed at 10:00:01 and answered at 10:00:02, syncedAt
    // becomes 10:00:00, and the later ModifiedAt keeps the record dirty.
    const DateTime syncStartedTime = timeService.GetDateTime(Time::TimeFormat::UTC);
    return achievementProgressServer.PostOne(bearer, *record, membershipId)
        .For(lifetime)
        .Then([this, record, syncStartedTime](const auto& reply) {
            record->portalId = Required(reply, "stored progress").IdAsGuid();
            record->syncedAt = syncStartedTime;
            Store(record);
        })
        .Catch([this, membershipId, record, bearer](const std::exception& failure) {
            // The backend holds progress for this achievement although the record here has no
            // portalId, for example because the answer to an earlier post never arrived. Adopt
            // then looks up the id. Other failures are logged and end here, so the caller sees no
            // error and syncedAt is not set.
            if (MeansAlreadyExists(failure))
                return Adopt(membershipId, record, bearer);
            Platform::Log::Exception(failure);
            return Promise<>::Resolved();
        });
}

Promise<> SynchronisationService::Adopt(const Guid& membershipId, const ProgressRecord& record, const QString& bearer)
{
    return achievementProgressServer
        .GetForUserAndOrganisationByAchievementId(bearer, membershipId, record->achievementId)
        .For(lifetime)
        .Then([this, record, bearer](const auto& reply) {
            // Without exactly one match it is unclear which record to take over, so nothing is
            // changed and the record stays without an id.
            if (!reply || reply->size() != 1)
                return Promise<>::Resolved();
            Merge(*reply->front(), *record);
            // Saved before the patch, so the id that was found is kept even if the patch fails.
            Store(record);
            return Patch(record, bearer);
        });
}

Promise<> SynchronisationService::Patch(const ProgressRecord& record, const QString& bearer)
{
    // Taken before sending for the same reason as with a new record. Unlike a failed post, a
    // failed patch is not caught here: it goes on to the caller's flow and leaves syncedAt
    // unchanged.
    const DateTime syncStartedTime = timeService.GetDateTime(Time::TimeFormat::UTC);
    return achievementProgressServer.PatchOne(bearer, *record)
        .For(lifetime)
        .Then([this, record, syncStartedTime](const auto&) {
            record->syncedAt = syncStartedTime;
            Store(record);
        });
}

Promise<Guid> SynchronisationService::MembershipOf(const Member& member)
{
    // Spares a request for each achievement saved by a member without membership, until
    // FetchAndStoreServerProgress resets the field.
    if (withoutMembership && IsSame(*withoutMembership, member))
        return Promise<Guid>::Rejected(KnownWithoutMembership("No organisation membership found."));
    return organisationMembershipServer.GetForUserAndOrganisation(member.bearer, member.organisationId, member.userId)
        .For(lifetime)
        .Then([this, member](const auto& memberships) {
            if (!memberships || memberships->empty()) {
                // Remembered before throwing, or the next call would ask again and report the same
                // failure once more. A request that fails in some other way does not get here, so
                // it is not mistaken for a missing membership.
                withoutMembership = member;
                throw Platform::Error("No organisation membership found.");
            }
            // When several memberships come back, the first one is used.
            return memberships->front()->IdAsGuid();
        });
}

void SynchronisationService::Store(const ProgressRecord& record)
{
    context.SaveAtOnce([&] { context.achievementProgress.Update(record); });
}

} // namespace Corvane::Framework::Achievements

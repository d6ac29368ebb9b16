/*
 * Keeps two lists of sessions for each level: those still running and a backlog of those left
 * unsent. Events put a session on the watch list at its start and take it off at its end, with an
 * attempt to send it each time. Between those, Tick sends the first due session of the watch list
 * and the first sendable one of the backlog. The subclasses supply Sync, which checks the session
 * and passes it to Upload, for players and missions by way of SyncWithToken. Failures come back
 * through OnFailed, which refills the backlog and sets the pause.
 */
#include "players/upload/SessionSynchronisation.h"

#include "players/IGame.h"

namespace Corvane::Framework {

using namespace AggregateEvents;

namespace {

// Erases every entry with this id, and does nothing if there is none. A group change runs
// OnStarted again, so the watch list can hold a session more than once.
template <class Session>
void RemoveFrom(std::vector<Session>& sessions, const Guid& id)
{
    std::erase_if(sessions, [&](const Session& session) { return session.Id() == id; });
}

/// A copy, because sending a session may take it off its list.
template <class Session>
std::optional<Session> FirstOf(const std::vector<Session>& sessions, const auto& predicate)
{
    const auto found = std::ranges::find_if(sessions, predicate);
    return found == sessions.end() ? std::nullopt : std::optional(*found);
}

} // namespace

template <class Session>
SessionSynchronisation<Session>::SessionSynchronisation(ISessionRepository<Session>& repository,
    const Time::ITimeService& timeService, const Platform::FrameLoop& loop, UploadTokens* tokens,
    WaitingUploads* waiting)
    : SessionUploader<Session>(repository, timeService, loop)
    , tokens(tokens)
    , waiting(waiting)
{
    subscriptions +=
        EventAggregator::Subscribe<ApplicationInitialized>([this](const auto&) { OnApplicationInitialized(); });
}

template <class Session>
void SessionSynchronisation<Session>::Tick()
{
    // The countdown stands still too while an upload is under way or the uploader is on hold.
    if (this->isSynching || IsOnHold())
        return;
    timeBeforeNextSync -= this->frame.unscaledDeltaTime;
    if (timeBeforeNextSync > 0)
        return;

    // Set before the sends, so that a failure reported during them can still replace it with the
    // longer pause in OnFailed.
    timeBeforeNextSync = MinimalTimeBetweenSynchronise;
    SyncFirstDue();
    SyncFirstOfBacklog();
}

/// A session that has left the watch list is tried again from the backlog, so the end of a mission still arrives.
template <class Session>
void SessionSynchronisation<Session>::OnFailed(const std::vector<Session>& sessions)
{
    const auto isIn = [](const std::vector<Session>& list, const Session& session) {
        return std::ranges::any_of(list, [&](const Session& listed) { return listed.Id() == session.Id(); });
    };
    for (const Session& session : sessions) {
        // A watched session needs no second entry: its last sending time has not moved, so
        // SyncFirstDue finds it due again.
        if (!isIn(watchList, session) && !isIn(outOfSyncSessions, session))
            outOfSyncSessions.push_back(session);
    }
    // Upload works out the pause before it calls OnFailed, so this is already the one for the
    // present failure: 2 seconds after the first, 4 after the second, at most 30.
    timeBeforeNextSync = this->pauseAfterFailure;
}

template <class Session>
void SessionSynchronisation<Session>::OnApplicationInitialized()
{
    timeBeforeNextSync = MinimalTimeBetweenSynchronise;
    // Replaces the whole backlog, whereas RereadBacklog only adds to it.
    outOfSyncSessions = this->repository.GetUnsynchronizedSessions();
}

template <class Session>
void SessionSynchronisation<Session>::RereadBacklog()
{
    const auto isListed = [this](const Session& session) {
        const auto hasItsId = [&](const Session& listed) { return listed.Id() == session.Id(); };
        return std::ranges::any_of(watchList, hasItsId) || std::ranges::any_of(outOfSyncSessions, hasItsId);
    };
    for (const Session& session : this->repository.GetUnsynchronizedSessions()) {
        // The check sees what this loop has just added, so an id is added once even if the
        // repository returns it twice.
        if (!isListed(session))
            outOfSyncSessions.push_back(session);
    }
}

template <class Session>
void SessionSynchronisation<Session>::OnStarted(const Guid& sessionId)
{
    const Session session = this->repository.Get(sessionId);
    watchList.push_back(session);
    timeBeforeNextSync = MinimalTimeBetweenSynchronise;
    // A player session without a group is only watched at first. The group change calls this
    // method again, and then it can be sent.
    if (IsWorthSending(session))
        Sync(session);
}

template <class Session>
void SessionSynchronisation<Session>::OnEnded(const Guid& sessionId)
{
    // Must come before Sync: if the upload fails, OnFailed puts only unwatched sessions into the
    // backlog, and this one has no other way to be retried.
    RemoveFrom(watchList, sessionId);
    timeBeforeNextSync = MinimalTimeBetweenSynchronise;
    // Its parent may not have reached the backend yet; then the backlog sends it once that has.
    const Session session = this->repository.Get(sessionId);
    if (session.CanBeSynchronized())
        Sync(session);
    else
        outOfSyncSessions.push_back(session);
}

template <class Session>
void SessionSynchronisation<Session>::SyncFirstDue()
{
    const auto isDue = [this](const Session& session) {
        const std::optional<DateTime> sentAt = session.SynchronisedAt();
        // Due if never sent, or if last modified at least 5 seconds after it was sent. Sent at
        // second 10 and modified at 13 gives 3, not due; modified at 15 gives 5, due.
        return IsWorthSending(session) && (!sentAt || session.ModifiedAt() - *sentAt >= MinimalTimeBetweenOneSession);
    };
    if (const auto session = FirstOf(watchList, isDue))
        Sync(*session);
}

template <class Session>
void SessionSynchronisation<Session>::SyncFirstOfBacklog()
{
    if (const auto session = FirstOf(outOfSyncSessions, &Session::CanBeSynchronized)) {
        // Taken off before the send, so that OnFailed can append it again. It then stands behind
        // the others, and one failing session does not block the backlog.
        RemoveFrom(outOfSyncSessions, session->Id());
        Sync(*session);
    }
}

// Needs both tokens and waiting to be set, as the player and mission uploaders do. The session
// must not be an element of either list, because it is still read after its entries are erased.
template <class Session>
void SessionSynchronisation<Session>::SyncWithToken(const Session& session, const auto& api)
{
    if (const std::optional<QString> token = tokens->GetToken(session)) {
        this->Upload(
            {session}, [&] { return api.PutOne(*token, ToWire(session)); }, token);
    } else {
        // Without a token, each Tick would pick the same session again and hold up those behind
        // it. RereadBacklog brings it back at the next login if it is still unsent.
        RemoveFrom(outOfSyncSessions, session.Id());
        RemoveFrom(watchList, session.Id());
        // An upload that was under way when it was listed may have delivered it since; then nothing of it waits.
        if (!session.State()->IsSynchronised())
            waiting->SetAside(OwnerOf(session), session.Id());
    }
}

template <class Session>
void SessionSynchronisation<Session>::OnDelivered(const std::vector<Session>& sessions)
{
    // Null for application sessions, which are never set aside.
    if (waiting) {
        for (const Session& session : sessions)
            waiting->Delivered(session.Id());
    }
}

template <class Session>
void SessionSynchronisation<Session>::OnTokenRefused(const QString& token)
{
    if (tokens)
        tokens->Refuse(token);
}

// The member definitions are in this source file only, so a further session type needs a line here
// and its extern counterpart in the header, or linking fails.
template class SessionSynchronisation<ApplicationSession>;
template class SessionSynchronisation<PlayerSession>;
template class SessionSynchronisation<MissionSession>;

ApplicationSessionSynchronisation::ApplicationSessionSynchronisation(
    IApplicationSessionRepository& applicationSessionRepository, const Time::ITimeService& timeService,
    const API::Endpoint::ApplicationSessions& api, const Platform::FrameLoop& loop)
    : SessionSynchronisation(applicationSessionRepository, timeService, loop)
    , api(api)
{
    subscriptions += EventAggregator::Subscribe<ApplicationStarted>(
        [this](const auto& event) { OnStarted(event.Game.SessionId()); });
    subscriptions +=
        EventAggregator::Subscribe<ApplicationEnded>([this](const auto& event) { OnEnded(event.Game.SessionId()); });
}

// Sends without a token and without asking CanBeSynchronized, unlike the other two levels.
void ApplicationSessionSynchronisation::Sync(const ApplicationSession& session)
{
    Upload({session}, [&] { return api.PutOne(ToWire(session)); });
}

PlayerSessionSynchronisation::PlayerSessionSynchronisation(const IGame& game, IPlayerSessionRepository& repository,
    const Time::ITimeService& timeService, const API::Endpoint::PlayerSessions& api, UploadTokens& tokens,
    WaitingUploads& waiting, const Platform::FrameLoop& loop)
    : SessionSynchronisation(repository, timeService, loop, &tokens, &waiting)
    , game(game)
    , api(api)
{
    const auto onStarted = [this](const PlayerEvent& event) { OnStarted(event.Player.SessionId()); };
    subscriptions += EventAggregator::Subscribe<PlayerLoggedIn>([this, onStarted](const PlayerEvent& event) {
        // Goes first, so that the new session is already on the watch list and RereadBacklog does
        // not list it a second time.
        onStarted(event);
        RereadBacklog();
    });
    subscriptions += EventAggregator::Subscribe<PlayerGroupChanged>(onStarted);
    subscriptions +=
        EventAggregator::Subscribe<PlayerLoggedOut>([this](const auto& event) { OnEnded(event.Player.SessionId()); });
}

void PlayerSessionSynchronisation::Sync(const PlayerSession& session)
{
    // OnStarted and SyncFirstDue do not check this. A session that cannot go yet stays on the
    // watch list and is tried again.
    if (session.CanBeSynchronized())
        SyncWithToken(session, api);
}

// Holds back only Tick. OnStarted and OnEnded still send at once, so the end of a session is not
// delayed by the hold.
bool PlayerSessionSynchronisation::IsOnHold() const
{
    return !game.IsPlayerActive();
}

MissionSessionSynchronisation::MissionSessionSynchronisation(const IGame& game, IMissionSessionRepository& repository,
    const Time::ITimeService& timeService, const API::Endpoint::MissionSessions& api, UploadTokens& tokens,
    WaitingUploads& waiting, const Platform::FrameLoop& loop)
    : SessionSynchronisation(repository, timeService, loop, &tokens, &waiting)
    , game(game)
    , api(api)
{
    // Missions left without a token are looked up again at login, since their token comes from the
    // player's login.
    subscriptions += EventAggregator::Subscribe<PlayerLoggedIn>([this](const auto&) { RereadBacklog(); });
    subscriptions +=
        EventAggregator::Subscribe<MissionStarted>([this](const auto& event) { OnStarted(event.Mission.SessionId()); });
    subscriptions +=
        EventAggregator::Subscribe<MissionEnded>([this](const auto& event) { OnEnded(event.Mission.SessionId()); });
}

void MissionSessionSynchronisation::Sync(const MissionSession& session)
{
    // A mission session without a mission id is not sent, and no failure is reported for it.
    const bool isDraft = session.MissionId().isNull();
    if (session.CanBeSynchronized() && !isDraft)
        SyncWithToken(session, api);
}

bool MissionSessionSynchronisation::IsOnHold() const
{
    return !game.IsPlayerActive();
}

} // namespace Corvane::Framework

/*
 * Gives the records of the play log their behaviour: starting and ending, variables, scores and
 * the marks of an upload. LoggedSession holds what the levels share, and a constant Level for each
 * supplies the events, the exception type and the texts in which they differ. Changes are made in
 * the shared record first and announced on the event bus afterwards, so handlers see the new
 * state. A new objective score travels by such an event to the mission session, which sums its
 * objectives and announces the total. Saving is left to the callers.
 */
#include "players/sessions/Sessions.h"

#include "framework/events/AggregateEvents.h"
#include "framework/util/TokenSealer.h"
#include "players/Exceptions.h"
#include "players/scores/SumOfScores.h"
#include "players/users/Organisation.h"

#include <cstdlib>

namespace Corvane::Framework {

using namespace AggregateEvents;

// What sets one level apart from the others. A session keeps only a pointer to its Level, which
// therefore has to live as long as the program, as the constants below do.
struct LoggedSession::Level {
    using Announcement = void (*)(const Guid& sessionId);

    Announcement started;
    Announcement ended;
    Announcement synchronised;
    Announcement variableChanged;
    void (*refuse)(const QString& message);
    const char* notStarted;
    // When set, the error about a wrong kind names the stored kind besides the one that was given.
    bool namesStoredKind = false;
};

namespace {

// With the message type as a template parameter, each event gets a plain function whose address
// fits in a Level.
template <class Message>
void Announce(const Guid& sessionId)
{
    EventAggregator::Publish(Message(sessionId));
}

template <class Exception>
void Throw(const QString& message)
{
    throw Exception(message);
}

constexpr LoggedSession::Level ApplicationSessionLevel{
    .started = Announce<ApplicationSessionStartedEvent>,
    .ended = Announce<ApplicationSessionEndedEvent>,
    .synchronised = Announce<ApplicationSessionSynchronisedEvent>,
    .variableChanged = Announce<ApplicationSessionVariableChangedEvent>,
    .refuse = Throw<ApplicationException>,
    .notStarted = ": Game not started.",
};

constexpr LoggedSession::Level PlayerSessionLevel{
    .started = Announce<PlayerSessionStartedEvent>,
    .ended = Announce<PlayerSessionEndedEvent>,
    .synchronised = Announce<PlayerSessionSynchronisedEvent>,
    .variableChanged = Announce<PlayerSessionVariableChangedEvent>,
    .refuse = Throw<PlayerException>,
    .notStarted = ": Player not logged in.",
    .namesStoredKind = true,
};

constexpr LoggedSession::Level MissionSessionLevel{
    .started = Announce<MissionSessionStartedEvent>,
    .ended = Announce<MissionSessionEndedEvent>,
    .synchronised = Announce<MissionSessionSynchronisedEvent>,
    .variableChanged = Announce<MissionSessionVariableChangedEvent>,
    .refuse = Throw<PlayerException>,
    .notStarted = ": Mission not started.",
};

constexpr LoggedSession::Level ObjectiveSessionLevel{
    .started = Announce<ObjectiveSessionStartedEvent>,
    .ended = Announce<ObjectiveSessionEndedEvent>,
    .synchronised = Announce<ObjectiveSessionSynchronisedEvent>,
    .variableChanged = Announce<ObjectiveSessionVariableChangedEvent>,
    .refuse = Throw<PlayerException>,
    .notStarted = ": Objective not started.",
};

bool IsKnownToBackend(const std::shared_ptr<BaseSession>& parent)
{
    // One upload of the parent is enough, even if it has changed since: uploaded at 10:00 and
    // modified at 10:05 still counts. A parent that is absent or already gone gives false.
    return parent && parent->startedAt && parent->synchronisedAt;
}

} // namespace

LoggedSession::LoggedSession(
    std::shared_ptr<BaseSession> record, const Time::ITimeService& timeService, const Level& level)
    : record(std::move(record))
    , timeService(&timeService)
    , level(&level)
{
}

// Takes the time at which the upload began, so that changes made while it ran still count as not
// uploaded. There is no StampChange here, as that would mark the record as changed again.
void LoggedSession::Synchronised(DateTime syncStartTime)
{
    record->synchronisedAt = syncStartTime;
    level->synchronised(record->id);
}

void LoggedSession::StampStart()
{
    StampChange();
    // Copied rather than read from the clock again, so that the start and the change carry exactly
    // the same time.
    record->startedAt = record->modifiedAt;
    level->started(record->id);
}

void LoggedSession::StampEnd(Framework::SessionEndType endType)
{
    StampChange();
    record->SetSessionEndType(endType);
    record->endedAt = record->modifiedAt;
    level->ended(record->id);
}

// Moves the record past its last upload: with an upload at 10:00 and a stamp at 10:05,
// IsSynchronised turns false.
void LoggedSession::StampChange()
{
    record->modifiedAt = timeService->GetDateTime(Time::TimeFormat::UTC);
    ++record->revision;
}

void LoggedSession::RefuseNotStarted(const Level& level, const QString& action, const QString& name)
{
    level.refuse("Cannot " + action + " variable " + name + level.notStarted);
    std::abort(); // Every level's refusal throws.
}

void LoggedSession::SetValue(const QString& name, TypedValue value)
{
    if (!IsRunning())
        RefuseNotStarted(*level, "set", name);

    const TypedValue* stored = record->customData.Find(name);
    // The first value fixes the kind, and nothing is converted: after the int 3, even the float
    // 3.0 is refused.
    if (stored && stored->index() != value.index()) {
        const QString mismatch = level->namesStoredKind
            ? " is of type" + KindName(value) + " but expected " + KindName(*stored)
            : " is not of type" + KindName(value);
        throw Platform::Error("Variable with name " + name + mismatch + ".");
    }
    // Setting the same value again leaves the stamp alone, so it causes neither an event nor
    // another upload.
    if (stored && *stored == value)
        return;

    record->customData.Set(name, std::move(value));
    StampChange();
    level->variableChanged(record->id);
}

// Only the kind of `sample` matters, not its value. A session that has ended can still be read.
// The result refers to data inside the record, so copy it before changing the variable.
const TypedValue& LoggedSession::ValueLike(const QString& name, const TypedValue& sample) const
{
    if (!HasStarted())
        RefuseNotStarted(*level, "get", name);

    const TypedValue* stored = record->customData.Find(name);
    // A missing name and a name of another kind give the same error.
    if (!stored || stored->index() != sample.index())
        throw Platform::Error("Variable with name " + name + " does not exist.");
    return *stored;
}

const LoggedSession::Level& ApplicationSession::Kind()
{
    return ApplicationSessionLevel;
}

const LoggedSession::Level& PlayerSession::Kind()
{
    return PlayerSessionLevel;
}

const LoggedSession::Level& MissionSession::Kind()
{
    return MissionSessionLevel;
}

const LoggedSession::Level& ObjectiveSession::Kind()
{
    return ObjectiveSessionLevel;
}

// Both bases work on one record. RecordHandle has to be initialised first, because LoggedSession
// is given its `state`.
ApplicationSession::ApplicationSession(
    std::shared_ptr<ApplicationSessionState> record, const Time::ITimeService& timeService)
    : RecordHandle(std::move(record))
    , LoggedSession(state, timeService, ApplicationSessionLevel)
{
}

void ApplicationSession::UpdatePlayerSessions()
{
    state->nrOfPlayerSessions = static_cast<int>(state->playerSessions.size()) + 1;
    StampChange();
}

PlayerSession::PlayerSession(
    std::shared_ptr<PlayerSessionState> record, const Time::ITimeService& timeService, const TokenSealer& sealer)
    : RecordHandle(std::move(record))
    , LoggedSession(state, timeService, PlayerSessionLevel)
    , sealer(&sealer)
{
}

QString PlayerSession::AuthenticationToken() const
{
    // A token that cannot be opened comes out as an empty string and not as an error, so callers
    // have to check for empty.
    return sealer->Open(state->authenticationToken).value_or(QString());
}

bool PlayerSession::CanBeSynchronized() const
{
    return IsKnownToBackend(state->applicationSession.lock());
}

void PlayerSession::Start(const QString& token, Framework::AuthenticationType authenticationType)
{
    // The record holds the token only in sealed form. It is set before the stamp, so that handlers
    // of the start event already find it.
    state->authenticationToken = sealer->Seal(token);
    state->SetAuthenticationType(authenticationType);
    StampStart();
}

void PlayerSession::SetGroup(const Group& group)
{
    // The group can be set once. A null id counts as no group, which lets a login begin without
    // one.
    if (!state->playerGroupId.isNull())
        throw Platform::Error("Cannot set group -> Group already set.");
    state->playerGroupId = group.Id();
    StampChange();
}

void PlayerSession::UpdateMissionSessions()
{
    state->nrOfMissionSessions = NrOfMissionSessions() + 1;
    StampChange();
}

MissionSession::MissionSession(std::shared_ptr<MissionSessionState> record, const Time::ITimeService& timeService)
    : RecordHandle(std::move(record))
    , LoggedSession(state, timeService, MissionSessionLevel)
{
}

bool MissionSession::CanBeSynchronized() const
{
    return IsKnownToBackend(state->playerSession.lock());
}

void MissionSession::Start()
{
    // Comes before the start is announced, so that a score change caused by a handler of that
    // event is not missed.
    SubscribeToDomainEvents();
    StampStart();
}

void MissionSession::End(MissionResult result, Framework::SessionEndType endType)
{
    state->SetResult(result);
    StampEnd(endType);
    // Comes last, so that score changes made by handlers of the ending still reach the sum.
    UnsubscribeFromDomainEvents();
}

void MissionSession::UpdateMissionSessions()
{
    state->nrOfObjectiveSessions = NrOfObjectiveSessions() + 1;
    StampChange();
}

void MissionSession::SubscribeToDomainEvents()
{
    // The handler has a handle of its own, because this one may be moved.
    auto sumScores = [session = MissionSession(state, Clock())](
                         const auto& changed) mutable { session.SumScores(changed.SessionId); };
    // Copies of this handle share the one subscription. The session inside the handler is built
    // from the record alone and holds no subscription, so the two do not keep each other alive.
    scoreSubscription = std::make_shared<Platform::EventHandle>(
        EventAggregator::Subscribe<ObjectiveSessionScoreChangedEvent>(std::move(sumScores)));
}

void MissionSession::SumScores(const Guid& changedObjectiveSession)
{
    const auto& objectives = state->objectiveSessions;
    // The event reaches the handlers of all running missions, so changes in objectives of another
    // one are dropped here.
    if (std::ranges::find(objectives, changedObjectiveSession, &ObjectiveSessionState::id) == objectives.end())
        return;

    // Summed anew each time: with scores 10 and 20, a change of the 20 to 35 gives 45. A total
    // that does not fit in an int throws here, before the old sum or the stamp is touched.
    state->sumOfObjectiveScores = SumOfScores(objectives);
    StampChange();
    Announce<MissionSessionSummedScoreChangedEvent>(Id());
}

ObjectiveSession::ObjectiveSession(std::shared_ptr<ObjectiveSessionState> record, const Time::ITimeService& timeService)
    : RecordHandle(std::move(record))
    , LoggedSession(state, timeService, ObjectiveSessionLevel)
{
}

bool ObjectiveSession::CanBeSynchronized() const
{
    return IsKnownToBackend(state->missionSession.lock());
}

void ObjectiveSession::End(MissionResult result, Framework::SessionEndType endType)
{
    state->SetResult(result);
    StampEnd(endType);
}

void ObjectiveSession::SetScore(int score)
{
    if (!IsRunning())
        throw Platform::Error("Cannot set score :: Objective not running");
    // An unchanged score raises no event, so the mission is neither summed nor stamped again.
    if (score == state->score)
        return;
    state->score = score;
    // Has to follow the assignment, because the mission's handler reads the score from the record
    // and not from the event.
    Announce<ObjectiveSessionScoreChangedEvent>(Id());
}

} // namespace Corvane::Framework

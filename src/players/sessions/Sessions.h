#pragma once

#include "framework/time/ITimeService.h"
#include "platform/Event.h"
#include "players/sessions/SessionRecords.h"
#include "players/store/RecordHandle.h"

// The four levels of the play log. A session changes its record and announces that on the bus; its owner saves it, and
// also refuses a second start or an early end.

namespace Corvane::Framework {

class Group;
class TokenSealer;

/// What the levels share.
class LoggedSession {
public:
    std::optional<DateTime> StartedAt() const { return record->startedAt; }
    std::optional<DateTime> EndedAt() const { return record->endedAt; }
    std::optional<DateTime> SynchronisedAt() const { return record->synchronisedAt; }
    DateTime ModifiedAt() const { return record->modifiedAt; }
    Framework::SessionEndType SessionEndType() const { return record->GetSessionEndType(); }
    int SerialNumber() const { return record->serialNumber; }
    const TypedValues& CustomData() const { return record->customData; }

    bool HasStarted() const { return record->startedAt.has_value(); }
    bool HasEnded() const { return HasStarted() && record->endedAt; }
    bool IsRunning() const { return HasStarted() && !HasEnded(); }

    /// Notes an upload that began at that time and was accepted.
    void Synchronised(DateTime syncStartTime);

    template <class T>
    void SetVariable(const QString& name, T variable)
    {
        SetValue(name, TypedValue(std::in_place_type<T>, std::move(variable)));
    }

    template <class T>
    T GetVariable(const QString& name) const
    {
        return std::get<T>(ValueLike(name, TypedValue(std::in_place_type<T>)));
    }

    /// In what one level differs from the others.
    struct Level;

    /// The error of a level whose session has not started, also for an owner that holds none of it yet.
    [[noreturn]] static void RefuseNotStarted(const Level& level, const QString& action, const QString& name);

protected:
    LoggedSession(std::shared_ptr<BaseSession> record, const Time::ITimeService& timeService, const Level& level);

    void StampStart();
    void StampEnd(Framework::SessionEndType endType);
    void StampChange();
    const Time::ITimeService& Clock() const { return *timeService; }

private:
    void SetValue(const QString& name, TypedValue value);
    const TypedValue& ValueLike(const QString& name, const TypedValue& sample) const;

    std::shared_ptr<BaseSession> record;
    const Time::ITimeService* timeService;
    const Level* level;
};

class ApplicationSession : public RecordHandle<ApplicationSession, ApplicationSessionState>, public LoggedSession {
public:
    static const Level& Kind();

    ApplicationSession(std::shared_ptr<ApplicationSessionState> record, const Time::ITimeService& timeService);

    int NrOfPlayerSessions() const { return state->nrOfPlayerSessions; }
    /// It has no parent to wait for.
    bool CanBeSynchronized() const { return true; }

    void Start() { StampStart(); }
    void End(Framework::SessionEndType endType) { StampEnd(endType); }
    void Synchronized(DateTime syncStartTime) { Synchronised(syncStartTime); }
    /// Counts the player sessions, with the one that is starting and not stored yet.
    void UpdatePlayerSessions();
};

class PlayerSession : public RecordHandle<PlayerSession, PlayerSessionState>, public LoggedSession {
public:
    static const Level& Kind();

    PlayerSession(
        std::shared_ptr<PlayerSessionState> record, const Time::ITimeService& timeService, const TokenSealer& sealer);

    Guid ApplicationSessionId() const { return state->applicationSessionId; }
    Guid PlayerId() const { return state->playerId; }
    Guid PlayerGroupId() const { return state->playerGroupId; }
    int NrOfMissionSessions() const { return static_cast<int>(state->missionSessions.size()); }
    Framework::AuthenticationType AuthenticationType() const { return state->GetAuthenticationType(); }
    /// Empty when the login had none, or when it can no longer be unsealed.
    QString AuthenticationToken() const;
    /// Whether the backend knows the parent session.
    bool CanBeSynchronized() const;

    void Start(const QString& token, Framework::AuthenticationType authenticationType);
    void End(Framework::SessionEndType endType) { StampEnd(endType); }
    /// Only for a session that has no group yet.
    void SetGroup(const Group& group);
    /// Counts the mission sessions, with the one that is starting and not stored yet.
    void UpdateMissionSessions();

private:
    const TokenSealer* sealer;
};

class MissionSession : public RecordHandle<MissionSession, MissionSessionState>, public LoggedSession {
public:
    static const Level& Kind();

    MissionSession(std::shared_ptr<MissionSessionState> record, const Time::ITimeService& timeService);

    Guid MissionId() const { return state->missionId; }
    Guid PlayerSessionId() const { return state->playerSessionId; }
    MissionResult Result() const { return state->GetResult(); }
    int SumOfObjectiveScores() const { return state->sumOfObjectiveScores; }
    int NrOfObjectiveSessions() const { return static_cast<int>(state->objectiveSessions.size()); }
    bool CanBeSynchronized() const;

    /// From here to `End`, and while this object lives, the sum follows the scores of the objectives.
    void Start();
    void End(MissionResult result, Framework::SessionEndType endType);
    /// Counts the objective sessions, with the one that is starting and not stored yet.
    void UpdateMissionSessions();

private:
    void SubscribeToDomainEvents();
    void UnsubscribeFromDomainEvents() { scoreSubscription.reset(); }
    void SumScores(const Guid& changedObjectiveSession);

    std::shared_ptr<Platform::EventHandle> scoreSubscription;
};

class ObjectiveSession : public RecordHandle<ObjectiveSession, ObjectiveSessionState>, public LoggedSession {
public:
    static const Level& Kind();

    ObjectiveSession(std::shared_ptr<ObjectiveSessionState> record, const Time::ITimeService& timeService);

    Guid ObjectiveId() const { return state->objectiveId; }
    Guid MissionSessionId() const { return state->missionSessionId; }
    MissionResult Result() const { return state->GetResult(); }
    int Score() const { return state->score; }
    bool CanBeSynchronized() const;

    void Start() { StampStart(); }
    void End(MissionResult result, Framework::SessionEndType endType);
    void SetScore(int score);
};

} // namespace Corvane::Framework

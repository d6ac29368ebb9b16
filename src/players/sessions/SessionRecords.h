#pragma once

#include "framework/database/RecordType.h"
#include "framework/preferences/TypedValue.h"
#include "platform/DateTime.h"
#include "remote_api/endpoints/SessionEnums.h"

namespace Corvane::Framework {

struct ITimeStampedEntity {
    std::optional<DateTime> startedAt;
    DateTime modifiedAt = Platform::MinDateTime;
    std::optional<DateTime> endedAt;
};

struct ISynchronisableEntity {
    /// When the last accepted upload began.
    std::optional<DateTime> synchronisedAt;
};

/// What the records of the four levels of the play log share.
struct BaseSession : IState, ITimeStampedEntity, ISynchronisableEntity {
    Guid id;
    SessionEndType sessionEndType = SessionEndType::None;
    TypedValues customData;
    /// The running number within the parent session.
    int serialNumber = 0;
    /// Not stored. Tells changes apart that fall in one frame, and so have the same `modifiedAt`.
    int revision = 0;

    SessionEndType GetSessionEndType() const { return sessionEndType; }
    void SetSessionEndType(SessionEndType endType) { sessionEndType = endType; }

    bool IsSynchronised() const { return synchronisedAt && *synchronisedAt >= modifiedAt; }

    static void Describe(Platform::Record<BaseSession>& record);
};

/// A level that is played, and so has a result.
struct PlayedSession : BaseSession {
    MissionResult result = MissionResult::Unknown;

    MissionResult GetResult() const { return result; }
    void SetResult(MissionResult value) { result = value; }
};

struct MissionSessionState;
struct ObjectiveSessionState;
struct PlayerSessionState;

struct ApplicationSessionState : BaseSession {
    int nrOfPlayerSessions = 0;
    std::vector<std::shared_ptr<PlayerSessionState>> playerSessions;

    static void Describe(Platform::Record<ApplicationSessionState>& record);
};

struct PlayerSessionState : BaseSession {
    Guid applicationSessionId;
    Guid playerId;
    Guid playerGroupId;
    AuthenticationType authenticationType = AuthenticationType::Remote;
    /// Sealed; `PlayerSession` opens it.
    QString authenticationToken;
    std::vector<std::shared_ptr<MissionSessionState>> missionSessions;
    std::weak_ptr<ApplicationSessionState> applicationSession;
    int nrOfMissionSessions = 0;

    AuthenticationType GetAuthenticationType() const { return authenticationType; }
    void SetAuthenticationType(AuthenticationType type) { authenticationType = type; }

    static void Describe(Platform::Record<PlayerSessionState>& record);
};

struct MissionSessionState : PlayedSession {
    Guid playerSessionId;
    /// Of a custom mission the backend's id, so empty when a draft was played.
    Guid missionId;
    int sumOfObjectiveScores = 0;
    int nrOfObjectiveSessions = 0;
    std::vector<std::shared_ptr<ObjectiveSessionState>> objectiveSessions;
    std::weak_ptr<PlayerSessionState> playerSession;

    static void Describe(Platform::Record<MissionSessionState>& record);
};

struct ObjectiveSessionState : PlayedSession {
    int score = 0;
    Guid missionSessionId;
    Guid objectiveId;
    std::weak_ptr<MissionSessionState> missionSession;

    static void Describe(Platform::Record<ObjectiveSessionState>& record);
};

} // namespace Corvane::Framework

#pragma once

#include "framework/bootstrap/SystemInfo.h"
#include "framework/preferences/TypedValue.h"
#include "platform/DateTime.h"
#include "remote_api/endpoints/SessionEnums.h"
#include "remote_api/jsonapi/Document.h"

// The four levels of the play log as they are uploaded. Each record is made with its type.

namespace Corvane::Framework::API {

// The backend's words. Each throws for a value outside its enumeration.
QString ToWireText(SessionEndType endType);
QString ToWireText(MissionResult result);
QString ToWireText(AuthenticationType authenticationType);

struct BaseSessionDTO : JsonApi::JsonApiObject {
    using JsonApiObject::JsonApiObject;

    /// Fills in what all levels share. Throws for a session that has not started.
    void SetSession(const Guid& sessionId, const std::optional<DateTime>& start, const std::optional<DateTime>& end,
        SessionEndType endType, const TypedValues& customData);

    DateTime startedAt = Platform::MinDateTime;
    std::optional<DateTime> stoppedAt;
    QString sessionEndType;
    JsonApi::ValueMap appSpecificData;

    static void Describe(Platform::Record<BaseSessionDTO>& record);
};

struct ApplicationSessionDTO : BaseSessionDTO {
    ApplicationSessionDTO();

    Guid applicationId;
    QString platform;
    std::optional<SystemInfo> systemInfo;
    int playerSessionCount = 0;
    QString applicationVersion;
    int serialNumber = 0;

    static void Describe(Platform::Record<ApplicationSessionDTO>& record);
};

struct PlayerSessionDTO : BaseSessionDTO {
    PlayerSessionDTO();

    Guid applicationSessionId;
    Guid playerId;
    Guid groupId;
    QString authenticationType;
    int missionSessionCount = 0;
    int serialNumber = 0;

    static void Describe(Platform::Record<PlayerSessionDTO>& record);
};

struct MissionSessionDTO : BaseSessionDTO {
    MissionSessionDTO();

    Guid playerSessionId;
    Guid missionId;
    QString missionResult;
    int objectiveSessionCount = 0;
    int score = 0;
    int objectivesSumOfScores = 0; ///< The same as `score`; the backend wants both.
    int serialNumber = 0;

    static void Describe(Platform::Record<MissionSessionDTO>& record);
};

struct ObjectiveSessionDTO : BaseSessionDTO {
    ObjectiveSessionDTO();

    Guid missionSessionId;
    Guid objectiveId;
    QString objectiveResult;
    int score = 0;
    int serialNumber = 0;

    static void Describe(Platform::Record<ObjectiveSessionDTO>& record);
};

} // namespace Corvane::Framework::API

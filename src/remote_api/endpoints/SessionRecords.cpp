#include "remote_api/endpoints/SessionRecords.h"

#include "remote_api/endpoints/BaseEndpoint.h"
#include "remote_api/jsonapi/WireFields.h"

using JsonApi::WireFields;
using Platform::Record;

namespace Corvane::Framework::API {
namespace {

using Endpoint::BaseEndpoint;

template <class Enum>
QString TextAt(Enum value, const QStringList& texts, const char* failure)
{
    const QString text = texts.value(static_cast<int>(value));
    if (text.isEmpty())
        throw Platform::Error(failure);
    return text;
}

/// The value without the mark of its kind that it carries in storage.
Platform::JsonValue Bare(const TypedValue& value)
{
    return std::visit(
        []<class T>(const T& typed) -> Platform::JsonValue {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, float>)
                return static_cast<double>(typed);
            else
                return Platform::ToJson(typed);
        },
        value);
}

} // namespace

QString ToWireText(SessionEndType endType)
{
    return TextAt(
        endType, {"none", "standard", "applicationMinimise", "applicationQuit", "abnormal"}, "unknown end type");
}

QString ToWireText(MissionResult result)
{
    return TextAt(result, {"unknown", "failed", "completed", "aborted"}, "missionResult type not convertable.");
}

QString ToWireText(AuthenticationType authenticationType)
{
    return TextAt(authenticationType, {"remote", "cached", "webtoken"}, "authentication type not convertable.");
}

void BaseSessionDTO::SetSession(const Guid& sessionId, const std::optional<DateTime>& start,
    const std::optional<DateTime>& end, SessionEndType endType, const TypedValues& customData)
{
    id = Platform::ToString(sessionId);
    sessionEndType = ToWireText(endType);
    startedAt = Platform::Required(start, "start of a session");
    stoppedAt = end;
    appSpecificData.Clear();
    for (const auto& [name, value] : customData)
        appSpecificData.Set(name, Bare(value));
}

void BaseSessionDTO::Describe(Record<BaseSessionDTO>& record)
{
    WireFields(record)
        .Field("startedAt", &BaseSessionDTO::startedAt)
        .Field("stoppedAt", &BaseSessionDTO::stoppedAt)
        .Field("sessionEndType", &BaseSessionDTO::sessionEndType)
        .Field("appSpecificData", &BaseSessionDTO::appSpecificData)
        .Inherit<JsonApiObject>();
}

ApplicationSessionDTO::ApplicationSessionDTO()
    : BaseSessionDTO(BaseEndpoint::ApplicationSessionResource.type)
{
}

void ApplicationSessionDTO::Describe(Record<ApplicationSessionDTO>& record)
{
    WireFields(record)
        .Field("applicationId", &ApplicationSessionDTO::applicationId)
        .Field("platform", &ApplicationSessionDTO::platform)
        .Field("systemInfo", &ApplicationSessionDTO::systemInfo)
        .Field("playerSessionCount", &ApplicationSessionDTO::playerSessionCount)
        .Field("applicationVersion", &ApplicationSessionDTO::applicationVersion)
        .Field("serialNumber", &ApplicationSessionDTO::serialNumber)
        .Inherit<BaseSessionDTO>();
}

PlayerSessionDTO::PlayerSessionDTO()
    : BaseSessionDTO(BaseEndpoint::PlayerSessionResource.type)
{
}

void PlayerSessionDTO::Describe(Record<PlayerSessionDTO>& record)
{
    WireFields(record)
        .Field("applicationSessionId", &PlayerSessionDTO::applicationSessionId)
        .Field("playerId", &PlayerSessionDTO::playerId)
        .Field("groupId", &PlayerSessionDTO::groupId)
        .Field("authenticationType", &PlayerSessionDTO::authenticationType)
        .Field("missionSessionCount", &PlayerSessionDTO::missionSessionCount)
        .Field("serialNumber", &PlayerSessionDTO::serialNumber)
        .Inherit<BaseSessionDTO>();
}

MissionSessionDTO::MissionSessionDTO()
    : BaseSessionDTO(BaseEndpoint::MissionSessionResource.type)
{
}

void MissionSessionDTO::Describe(Record<MissionSessionDTO>& record)
{
    WireFields(record)
        .Field("playerSessionId", &MissionSessionDTO::playerSessionId)
        .Field("missionId", &MissionSessionDTO::missionId)
        .Field("missionResult", &MissionSessionDTO::missionResult)
        .Field("objectiveSessionCount", &MissionSessionDTO::objectiveSessionCount)
        .Field("score", &MissionSessionDTO::score)
        .Field("objectivesSumOfScores", &MissionSessionDTO::objectivesSumOfScores)
        .Field("serialNumber", &MissionSessionDTO::serialNumber)
        .Inherit<BaseSessionDTO>();
}

ObjectiveSessionDTO::ObjectiveSessionDTO()
    : BaseSessionDTO(BaseEndpoint::ObjectiveSessionResource.type)
{
}

void ObjectiveSessionDTO::Describe(Record<ObjectiveSessionDTO>& record)
{
    WireFields(record)
        .Field("missionSessionId", &ObjectiveSessionDTO::missionSessionId)
        .Field("objectiveId", &ObjectiveSessionDTO::objectiveId)
        .Field("objectiveResult", &ObjectiveSessionDTO::objectiveResult)
        .Field("score", &ObjectiveSessionDTO::score)
        .Field("serialNumber", &ObjectiveSessionDTO::serialNumber)
        .Inherit<BaseSessionDTO>();
}

} // namespace Corvane::Framework::API

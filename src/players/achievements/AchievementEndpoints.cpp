#include "players/achievements/AchievementEndpoints.h"

#include "framework/bootstrap/VersionService.h"
#include "players/achievements/AchievementContext.h"
#include "remote_api/jsonapi/WireFields.h"

using JsonApi::JsonApiObject;
using JsonApi::WireFields;
using Platform::Record;

namespace Corvane::Framework::Achievements::API {

void AchievementDTO::Describe(Record<AchievementDTO>& record)
{
    WireFields(record)
        .Field("identifier", &AchievementDTO::identifier)
        .Field("displayName", &AchievementDTO::displayName)
        .Field("description", &AchievementDTO::description)
        .Field("target", &AchievementDTO::target)
        .Field("addedAt", &AchievementDTO::addedAt)
        .Inherit<JsonApiObject>();
}

void AchievementProgressRequestDTO::Describe(Record<AchievementProgressRequestDTO>& record)
{
    WireFields(record)
        .Field("completedAt", &AchievementProgressRequestDTO::completedAt)
        .Field("progress", &AchievementProgressRequestDTO::progress)
        .Field("achievement", &AchievementProgressRequestDTO::achievement)
        .Field("organisationMembership", &AchievementProgressRequestDTO::organisationMembership)
        .Inherit<JsonApiObject>();
}

void AchievementProgressResponseDTO::Describe(Record<AchievementProgressResponseDTO>& record)
{
    WireFields(record)
        .Field("achievementId", &AchievementProgressResponseDTO::achievementId)
        .Field("completedAt", &AchievementProgressResponseDTO::completedAt)
        .Field("progress", &AchievementProgressResponseDTO::progress)
        .Inherit<JsonApiObject>();
}

VersionedEndpoint::VersionedEndpoint(const Framework::API::ApiConfig& config, Framework::API::IApiService& apiService,
    const VersionService& versionService, const GameProperties& gameProperties, EndpointWatcher& connectionWatcher)
    : GameEndpoint(config, apiService, gameProperties, connectionWatcher)
    , version(versionService.ApplicationVersion().ToString())
{
}

RecordPromise<AchievementDTO> Achievement::GetOne(const Guid& achievementId) const
{
    return Fetch<AchievementDTO>(NewRequest(HttpMethod::GET, AchievementResource).One(achievementId));
}

RecordsPromise<AchievementDTO> Achievement::Get() const
{
    return FetchAll<AchievementDTO>(
        NewRequest(HttpMethod::GET, AchievementResource).WithFilter("version", version).WithFilter("gameId", gameId));
}

RecordPromise<Progress::Response> Progress::GetOne(const QString& bearer, const Guid& achievementProgressId) const
{
    return Fetch<Response>(NewRequest(HttpMethod::GET, AchievementProgressResource, bearer).One(achievementProgressId));
}

RecordsPromise<Progress::Response> Progress::GetForUserAndOrganisation(
    const QString& bearer, const Guid& organisationMembershipId) const
{
    return FetchAll<Response>(NewRequest(HttpMethod::GET, AchievementProgressResource, bearer)
                                  .WithFilter("version", version)
                                  .WithFilter("gameId", gameId)
                                  .WithFilter("organisationMembershipId", organisationMembershipId));
}

RecordsPromise<Progress::Response> Progress::GetForUserAndOrganisationByAchievementId(
    const QString& bearer, const Guid& organisationMembershipId, const Guid& achievementId) const
{
    return FetchAll<Response>(NewRequest(HttpMethod::GET, AchievementProgressResource, bearer)
                                  .WithFilter("version", version)
                                  .WithFilter("organisationMembershipId", organisationMembershipId)
                                  .WithFilter("achievementId", achievementId));
}

RecordPromise<Progress::Response> Progress::PostOne(
    const QString& bearer, const AchievementProgress& achievementProgress, const Guid& organisationMembershipId) const
{
    AchievementProgressRequestDTO record = RequestFor(achievementProgress);
    record.achievement = std::make_shared<JsonApiObject>(achievementProgress.achievementId, AchievementResource.type);
    record.organisationMembership =
        std::make_shared<JsonApiObject>(organisationMembershipId, OrganisationMembershipResource.type);
    return Send<Response>(NewRequest(HttpMethod::POST, AchievementProgressResource, bearer)
                              .WithPayload(Body(record, false))
                              .TimeOut(BackgroundSendTimeOut));
}

RecordPromise<Progress::Response> Progress::PatchOne(
    const QString& bearer, const AchievementProgress& achievementProgress) const
{
    AchievementProgressRequestDTO record = RequestFor(achievementProgress);
    record.id = Platform::ToString(achievementProgress.portalId);
    return Send<Response>(NewRequest(HttpMethod::PATCH, AchievementProgressResource, bearer)
                              .One(achievementProgress.portalId)
                              .WithPayload(Body(record, true))
                              .TimeOut(BackgroundSendTimeOut));
}

AchievementProgressRequestDTO Progress::RequestFor(const AchievementProgress& achievementProgress)
{
    AchievementProgressRequestDTO record;
    record.type = AchievementProgressResource.type;
    record.completedAt = achievementProgress.completedAt;
    record.progress = achievementProgress.progress;
    return record;
}

} // namespace Corvane::Framework::Achievements::API

#include "remote_api/endpoints/CustomMissions.h"

#include "remote_api/jsonapi/WireFields.h"

using JsonApi::JsonApiObject;
using JsonApi::WireFields;
using Platform::Record;

namespace Corvane::Framework::API {

void PackedScore::Describe(Record<PackedScore>& record)
{
    WireFields(record)
        .Field("one", &PackedScore::one)
        .Field("two", &PackedScore::two)
        .Field("three", &PackedScore::three);
}

void PackedObjective::Describe(Record<PackedObjective>& record)
{
    WireFields(record)
        .Field("id", &PackedObjective::id)
        .Field("name", &PackedObjective::name)
        .Field("number", &PackedObjective::number);
}

void PackedMissionData::Describe(Record<PackedMissionData>& record)
{
    WireFields(record)
        .Field("data", &PackedMissionData::data)
        .Field("packedScore", &PackedMissionData::packedScore)
        .Field("scene", &PackedMissionData::scene)
        .Field("iconpath", &PackedMissionData::iconpath)
        .Field("objectives", &PackedMissionData::objectives);
}

void MissionDTO::Describe(Record<MissionDTO>& record)
{
    WireFields(record)
        .Field("displayName", &MissionDTO::displayName)
        .Field("sortOrder", &MissionDTO::sortOrder)
        .Field("gameId", &MissionDTO::gameId)
        .Field("firstGameVersion", &MissionDTO::firstGameVersion)
        .Field("lastGameVersion", &MissionDTO::lastGameVersion)
        .Inherit<JsonApiObject>();
}

void CustomMissionPostDTO::Describe(Record<CustomMissionPostDTO>& record)
{
    WireFields(record)
        .Field("name", &CustomMissionPostDTO::name)
        .Field("data", &CustomMissionPostDTO::data)
        .Field("gameVersion", &CustomMissionPostDTO::gameVersion)
        .Field("game", &CustomMissionPostDTO::game)
        .Field("user", &CustomMissionPostDTO::user)
        .Field("organisation", &CustomMissionPostDTO::organisation)
        .Inherit<JsonApiObject>();
}

void CustomMissionDTO::Describe(Record<CustomMissionDTO>& record)
{
    WireFields(record)
        .Field("code", &CustomMissionDTO::code)
        .Field("createdAt", &CustomMissionDTO::createdAt)
        .Field("data", &CustomMissionDTO::data)
        .Field("gameVersion", &CustomMissionDTO::gameVersion)
        .Field("creator", &CustomMissionDTO::creator)
        .Field("mission", &CustomMissionDTO::mission)
        .Inherit<JsonApiObject>();
}

void CustomMissionPromotionDTO::Describe(Record<CustomMissionPromotionDTO>& record)
{
    WireFields(record)
        .Field("periodStartAt", &CustomMissionPromotionDTO::periodStartAt)
        .Field("periodEndsAt", &CustomMissionPromotionDTO::periodEndsAt)
        .Field("promotedAt", &CustomMissionPromotionDTO::promotedAt)
        .Field("custommission", &CustomMissionPromotionDTO::custommission)
        .Field("mission", &CustomMissionPromotionDTO::mission)
        .Field("promoter", &CustomMissionPromotionDTO::promoter)
        .Inherit<JsonApiObject>();
}

void PromotedMissionDTO::Describe(Record<PromotedMissionDTO>& record)
{
    WireFields(record)
        .Field("periodStartAt", &PromotedMissionDTO::periodStartAt)
        .Field("periodEndsAt", &PromotedMissionDTO::periodEndsAt)
        .Field("promotedAt", &PromotedMissionDTO::promotedAt)
        .Field("mission", &PromotedMissionDTO::mission)
        .Field("customMission", &PromotedMissionDTO::customMission)
        .Field("promoter", &PromotedMissionDTO::promoter)
        .Inherit<JsonApiObject>();
}

RecordPromise<CustomMissionDTO> CustomMission::GetOne(const QString& bearer, const Guid& customMissionId) const
{
    return Fetch<CustomMissionDTO>(NewRequest(HttpMethod::GET, CustomMissionResource, bearer).One(customMissionId));
}

RecordsPromise<CustomMissionDTO> CustomMission::GetOne(const QString& bearer, const QString& code) const
{
    return FetchAll<CustomMissionDTO>(GetOfGame(CustomMissionResource, bearer).WithFilter("code", code));
}

RecordPromise<CustomMissionDTO> CustomMission::PostOne(const QString& bearer, const MissionToPublish& mission) const
{
    CustomMissionPostDTO record;
    record.type = CustomMissionResource.type;
    record.name = mission.name;
    record.data = PrintJson(Platform::ToJson(mission.data), Platform::JsonStyle::Standard);
    record.gameVersion = mission.gameVersion.ToString();
    record.game = std::make_shared<JsonApiObject>(gameId, GameResource.type);
    record.user = std::make_shared<JsonApiObject>(mission.creatorId, UserResource.type);
    record.organisation = std::make_shared<JsonApiObject>(mission.creatorOrganisationId, OrganisationResource.type);
    return Send<CustomMissionDTO>(
        NewRequest(HttpMethod::POST, CustomMissionResource, bearer).WithPayload(Body(record, false)));
}

RecordsPromise<CustomMissionPromotionDTO> CustomMissionPromotion::Get(
    const QString& bearer, const Guid& organisationId) const
{
    return FetchAll<CustomMissionPromotionDTO>(
        GetOfGame(CustomMissionPromotionResource, bearer).WithFilter("organisationId", organisationId));
}

} // namespace Corvane::Framework::API

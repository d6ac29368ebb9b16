#include "remote_api/endpoints/Accounts.h"

#include "remote_api/endpoints/Authentication.h"
#include "remote_api/jsonapi/WireFields.h"

using JsonApi::WireFields;
using Platform::Record;

namespace Corvane::Framework::API {

void OrganisationDTO::Describe(Record<OrganisationDTO>& record)
{
    WireFields(record).Field("displayName", &OrganisationDTO::displayName).Inherit<JsonApiObject>();
}

void GroupDTO::Describe(Record<GroupDTO>& record)
{
    WireFields(record)
        .Field("displayName", &GroupDTO::displayName)
        .Field("organisationId", &GroupDTO::organisationId)
        .Inherit<JsonApiObject>();
}

void GroupMembershipDTO::Describe(Record<GroupMembershipDTO>& record)
{
    WireFields(record)
        .Field("groupId", &GroupMembershipDTO::groupId)
        .Field("organisationMembershipId", &GroupMembershipDTO::organisationMembershipId)
        .Inherit<JsonApiObject>();
}

void OrganisationMembershipDTO::Describe(Record<OrganisationMembershipDTO>& record)
{
    WireFields(record)
        .Field("userId", &OrganisationMembershipDTO::userId)
        .Field("organisationId", &OrganisationMembershipDTO::organisationId)
        .Inherit<JsonApiObject>();
}

void UserDTO::Describe(Record<UserDTO>& record)
{
    WireFields(record)
        .Field("displayName", &UserDTO::displayName)
        .Field("emailAddress", &UserDTO::emailAddress)
        .Inherit<JsonApiObject>();
}

void LoginDTO::Describe(Record<LoginDTO>& record)
{
    WireFields(record)
        .Field("organisations", &LoginDTO::organisations)
        .Field("groups", &LoginDTO::groups)
        .Field("organisationmemberships", &LoginDTO::organisationmemberships)
        .Field("groupmemberships", &LoginDTO::groupmemberships)
        .Field("meta", &LoginDTO::meta)
        .Inherit<UserDTO>();
}

void ScoreDTO::Describe(Record<ScoreDTO>& record)
{
    WireFields(record)
        .Field("missionId", &ScoreDTO::missionId)
        .Field("groupId", &ScoreDTO::groupId)
        .Field("userId", &ScoreDTO::userId)
        .Field("score", &ScoreDTO::score)
        .Field("completedAt", &ScoreDTO::completedAt)
        .Inherit<JsonApiObject>();
}

RecordsPromise<OrganisationDTO> Endpoint::Organisations::GetGameSubscriptions(const QString& bearer) const
{
    return FetchAll<OrganisationDTO>(
        GetOfGame(OrganisationResource, bearer).TimeOut(Authentication::AuthenticationTimeOut));
}

RecordsPromise<UserDTO> Endpoint::Users::Get(const QString& bearer, int pageAmount, int pageNumber) const
{
    return FetchAll<UserDTO>(NewRequest(HttpMethod::GET, UserResource, bearer).WithPaging(pageAmount, pageNumber));
}

RecordPromise<UserDTO> Endpoint::Users::GetOne(const QString& bearer, const Guid& userId) const
{
    return Fetch<UserDTO>(NewRequest(HttpMethod::GET, UserResource, bearer).One(userId));
}

RecordsPromise<OrganisationMembershipDTO> OrganisationMembership::GetForUserAndOrganisation(
    const QString& bearer, const Guid& organisationId, const Guid& userId) const
{
    RequestBuilder request = NewRequest(HttpMethod::GET, OrganisationMembershipResource, bearer);
    request.WithFilter("organisationId", organisationId).WithFilter("userId", userId);
    return FetchAll<OrganisationMembershipDTO>(request);
}

DocumentPromise ScoreAPI::GetHighScores(const QString& bearer, const Guid& membershipId) const
{
    return FetchDocument(GetOfGame(HighScoreResource, bearer).WithFilter("membershipId", membershipId));
}

RecordsPromise<ScoreDTO> ScoreAPI::GetHighScore(
    const QString& bearer, const Guid& membershipId, const Guid& missionId) const
{
    RequestBuilder request = NewRequest(HttpMethod::GET, MissionResource, bearer);
    request.One(missionId).OnResource(HighScoreResource.path).WithFilter("membershipId", membershipId);
    return FetchAll<ScoreDTO>(request);
}

} // namespace Corvane::Framework::API

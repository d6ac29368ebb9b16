#pragma once

#include "platform/DateTime.h"
#include "remote_api/jsonapi/Document.h"

// What the backend knows about users, their organisations and their scores.

namespace Corvane::Framework::API {

struct OrganisationDTO : JsonApi::JsonApiObject {
    QString displayName;

    static void Describe(Platform::Record<OrganisationDTO>& record);
};

struct GroupDTO : JsonApi::JsonApiObject {
    QString displayName;
    Guid organisationId;

    static void Describe(Platform::Record<GroupDTO>& record);
};

struct GroupMembershipDTO : JsonApi::JsonApiObject {
    Guid groupId;
    Guid organisationMembershipId;

    static void Describe(Platform::Record<GroupMembershipDTO>& record);
};

struct OrganisationMembershipDTO : JsonApi::JsonApiObject {
    Guid userId;
    Guid organisationId;

    static void Describe(Platform::Record<OrganisationMembershipDTO>& record);
};

struct UserDTO : JsonApi::JsonApiObject {
    QString displayName;
    QString emailAddress;

    static void Describe(Platform::Record<UserDTO>& record);
};

/// The user who has just logged in, with everything that user belongs to.
struct LoginDTO : UserDTO {
    JsonApi::Records<OrganisationDTO> organisations;
    JsonApi::Records<GroupDTO> groups;
    JsonApi::Records<OrganisationMembershipDTO> organisationmemberships;
    JsonApi::Records<GroupMembershipDTO> groupmemberships;
    std::optional<JsonApi::Meta> meta; ///< Its member "token" is the user's bearer token.

    static void Describe(Platform::Record<LoginDTO>& record);
};

struct ScoreDTO : JsonApi::JsonApiObject {
    Guid missionId;
    Guid groupId;
    Guid userId;
    int score = 0;
    DateTime completedAt = Platform::MinDateTime;

    static void Describe(Platform::Record<ScoreDTO>& record);
};

} // namespace Corvane::Framework::API

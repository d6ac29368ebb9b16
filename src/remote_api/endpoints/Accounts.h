#pragma once

#include "remote_api/endpoints/AccountRecords.h"
#include "remote_api/endpoints/BaseEndpoint.h"

// The endpoints that read the player's world.

namespace Corvane::Framework::API {
namespace Endpoint {

class Organisations : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    /// The organisations that are subscribed to this game. It is a step of a login, with the same time-out.
    RecordsPromise<OrganisationDTO> GetGameSubscriptions(const QString& bearer) const;
};

class Users : public BaseEndpoint {
public:
    using BaseEndpoint::BaseEndpoint;

    RecordsPromise<UserDTO> Get(const QString& bearer, int pageAmount, int pageNumber) const;
    RecordPromise<UserDTO> GetOne(const QString& bearer, const Guid& userId) const;
};

} // namespace Endpoint

class OrganisationMembership : public Endpoint::BaseEndpoint {
public:
    using BaseEndpoint::BaseEndpoint;

    RecordsPromise<OrganisationMembershipDTO> GetForUserAndOrganisation(
        const QString& bearer, const Guid& organisationId, const Guid& userId) const;
};

class ScoreAPI : public Endpoint::GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    DocumentPromise GetHighScores(const QString& bearer, const Guid& membershipId) const;
    RecordsPromise<ScoreDTO> GetHighScore(const QString& bearer, const Guid& membershipId, const Guid& missionId) const;
};

} // namespace Corvane::Framework::API

#pragma once

#include "remote_api/endpoints/BaseEndpoint.h"
#include "remote_api/endpoints/CustomMissionRecords.h"

namespace Corvane::Framework::API {

struct MissionToPublish {
    QString name;
    SymanticVersion gameVersion; ///< The one that it was created with.
    Guid creatorId;
    Guid creatorOrganisationId;
    PackedMissionData data;
};

class CustomMission : public Endpoint::GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    RecordPromise<CustomMissionDTO> GetOne(const QString& bearer, const Guid& customMissionId) const;
    /// An unknown code gives an empty list.
    RecordsPromise<CustomMissionDTO> GetOne(const QString& bearer, const QString& code) const;
    RecordPromise<CustomMissionDTO> PostOne(const QString& bearer, const MissionToPublish& mission) const;
};

class CustomMissionPromotion : public Endpoint::GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    RecordsPromise<CustomMissionPromotionDTO> Get(const QString& bearer, const Guid& organisationId) const;
};

} // namespace Corvane::Framework::API

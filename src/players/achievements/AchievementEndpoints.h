#pragma once

#include "platform/DateTime.h"
#include "remote_api/endpoints/BaseEndpoint.h"

namespace Corvane::Framework {
class VersionService;
}

namespace Corvane::Framework::Achievements {
struct AchievementProgress;
}

namespace Corvane::Framework::Achievements::API {

using Framework::API::RecordPromise;
using Framework::API::RecordsPromise;

struct AchievementDTO : JsonApi::JsonApiObject {
    QString identifier;
    QString displayName;
    QString description;
    int target = 0;
    DateTime addedAt = Platform::MinDateTime;

    static void Describe(Platform::Record<AchievementDTO>& record);
};

struct AchievementProgressRequestDTO : JsonApi::JsonApiObject {
    std::optional<DateTime> completedAt;
    int progress = 0;
    std::shared_ptr<JsonApiObject> achievement;
    std::shared_ptr<JsonApiObject> organisationMembership;

    static void Describe(Platform::Record<AchievementProgressRequestDTO>& record);
};

struct AchievementProgressResponseDTO : JsonApi::JsonApiObject {
    Guid achievementId;
    std::optional<DateTime> completedAt;
    int progress = 0;

    static void Describe(Platform::Record<AchievementProgressResponseDTO>& record);
};

/// Achievements are defined for each version of a game, so both endpoints name it.
class VersionedEndpoint : public Framework::API::Endpoint::GameEndpoint {
public:
    VersionedEndpoint(const Framework::API::ApiConfig& config, Framework::API::IApiService& apiService,
        const VersionService& versionService, const GameProperties& gameProperties, EndpointWatcher& connectionWatcher);

protected:
    const QString version;
};

class Achievement : public VersionedEndpoint {
public:
    using VersionedEndpoint::VersionedEndpoint;

    RecordPromise<AchievementDTO> GetOne(const Guid& achievementId) const;
    RecordsPromise<AchievementDTO> Get() const;
};

class Progress : public VersionedEndpoint {
public:
    using Response = AchievementProgressResponseDTO;

    using VersionedEndpoint::VersionedEndpoint;

    RecordPromise<Response> GetOne(const QString& bearer, const Guid& achievementProgressId) const;
    RecordsPromise<Response> GetForUserAndOrganisation(
        const QString& bearer, const Guid& organisationMembershipId) const;
    RecordsPromise<Response> GetForUserAndOrganisationByAchievementId(
        const QString& bearer, const Guid& organisationMembershipId, const Guid& achievementId) const;

    RecordPromise<Response> PostOne(const QString& bearer, const AchievementProgress& achievementProgress,
        const Guid& organisationMembershipId) const;
    RecordPromise<Response> PatchOne(const QString& bearer, const AchievementProgress& achievementProgress) const;

private:
    static AchievementProgressRequestDTO RequestFor(const AchievementProgress& achievementProgress);
};

} // namespace Corvane::Framework::Achievements::API

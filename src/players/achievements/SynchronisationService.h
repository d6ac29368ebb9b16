#pragma once

#include "players/achievements/AchievementEndpoints.h"
#include "players/achievements/AchievementRepository.h"
#include "players/users/Member.h"

namespace Corvane::Framework::API {
class OrganisationMembership;
}

namespace Corvane::Framework::Achievements {

/// Keeps definitions and progress in step with the backend. Nothing is retried: progress that could not be uploaded
/// stays dirty, and goes with the next login or change of group.
class SynchronisationService {
public:
    SynchronisationService(AchievementContext& context, const IAchievementRepository& repository,
        const Time::ITimeService& timeService, API::Progress& achievementProgressServer,
        API::Achievement& achievementServer, Framework::API::OrganisationMembership& organisationMembershipServer,
        const AchievementProgressFactory& achievementProgressFactory);

private:
    using ProgressRecord = std::shared_ptr<AchievementProgress>;

    void FetchAndStoreServerAchievements();
    void StoreAchievements(const JsonApi::Records<API::AchievementDTO>& received);

    void FetchAndStoreServerProgress(const IPlayer& player);
    void StoreServerProgress(const JsonApi::Records<API::Progress::Response>& received, const Member& member);

    void SendNewProgress(const PlayerAchievement& achievement);
    Platform::Promise<> SendDirtyProgress(const Member& member);
    Platform::Promise<> SendClientProgress(
        const Guid& membershipId, const ProgressRecord& record, const QString& bearer);
    Platform::Promise<> Adopt(const Guid& membershipId, const ProgressRecord& record, const QString& bearer);
    Platform::Promise<> Patch(const ProgressRecord& record, const QString& bearer);

    Platform::Promise<Guid> MembershipOf(const Member& member);
    void Store(const ProgressRecord& record);

    AchievementContext& context;
    const Time::ITimeService& timeService;
    API::Progress& achievementProgressServer;
    API::Achievement& achievementServer;
    Framework::API::OrganisationMembership& organisationMembershipServer;
    const AchievementProgressFactory& achievementProgressFactory;
    /// Whom the backend gave no membership since the last login or change of group.
    std::optional<Member> withoutMembership;
    Platform::Lifetime lifetime;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework::Achievements

/*
 * Answers questions about high scores from a repository, and fills that repository through private
 * handlers that run on events, so no caller has to report a score. UpdateScores leads to
 * FetchScores once the backend has named a membership. The collaborators are held by reference and
 * must outlive the service.
 */
#pragma once

#include "platform/Event.h"
#include "platform/Lifetime.h"
#include "players/scores/IScoreService.h"
#include "players/users/Member.h"

namespace Corvane::Framework {

class IGame;
class IPlayerMission;
class IScoreRepository;
struct FrameworkConfiguration;

namespace API {
class OrganisationMembership;
class ScoreAPI;
} // namespace API

/// Records the score of every completed mission, and takes over the backend's when a player enters an organisation.
class ScoreService : public IScoreService {
public:
    ScoreService(const IGame& game, IScoreRepository& scoreRepository, const API::ScoreAPI& scoreApi,
        const API::OrganisationMembership& membershipApi, const FrameworkConfiguration& frameworkConfiguration);

    using IScoreService::HighScoreForPlayer;

    bool PlayerHasScore(const Guid& userId, const Guid& organisationId, const Guid& missionId) override;
    std::optional<Score> HighScoreForPlayer(
        const Guid& userId, const Guid& organisationId, const Guid& missionId) override;
    int HighScoreForPlayer(const Guid& userId, const Guid& organisationId) override;

private:
    void OnMissionCompleted(const IPlayerMission& mission);
    void UpdateScores();
    void FetchScores(const Member& member, const Guid& membershipId);

    const IGame& game;
    IScoreRepository& scoreRepository;
    const API::ScoreAPI& scoreApi;
    const API::OrganisationMembership& membershipApi;
    const FrameworkConfiguration& frameworkConfiguration;
    // Given to the backend requests, whose callbacks use this object.
    Platform::Lifetime lifetime;
    // Declared last and so destroyed first, while the members that the handlers use still exist.
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework

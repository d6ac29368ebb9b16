/*
 * Feeds the local high scores from two sources, the missions completed in the game and the scores
 * held by the backend. Subscriptions made in the constructor set off both paths, and both end in
 * InsertOrUpdateScoreIfHigher, so neither source can lower a score. Taking over the backend's
 * scores needs two requests in a row: UpdateScores asks for the player's membership of the
 * organisation, and FetchScores then asks for the scores of that membership. Lookups read the
 * repository alone and do not wait for the backend.
 */
#include "players/scores/ScoreService.h"

#include "framework/bootstrap/Settings.h"
#include "framework/mapper/KeepRefusedChanges.h"
#include "players/IGame.h"
#include "players/missions/IPlayerCustomMission.h"
#include "players/scores/ScoreRepository.h"
#include "remote_api/ApiExceptions.h"
#include "remote_api/endpoints/Accounts.h"
#include "remote_api/jsonapi/DocumentConverter.h"

namespace Corvane::Framework {

using namespace AggregateEvents;

ScoreService::ScoreService(const IGame& game, IScoreRepository& scoreRepository, const API::ScoreAPI& scoreApi,
    const API::OrganisationMembership& membershipApi, const FrameworkConfiguration& frameworkConfiguration)
    : game(game)
    , scoreRepository(scoreRepository)
    , scoreApi(scoreApi)
    , membershipApi(membershipApi)
    , frameworkConfiguration(frameworkConfiguration)
{
    subscriptions += EventAggregator::Subscribe<MissionCompleted>(
        [this](const auto& completed) { OnMissionCompleted(completed.Mission); });
    subscriptions += EventAggregator::Subscribe<PlayerGroupChanged>([this](const auto&) { UpdateScores(); });
    // Without an organisation there is no membership to ask for yet. The handler of
    // PlayerGroupChanged above fetches the scores when the group changes later.
    subscriptions += EventAggregator::Subscribe<PlayerLoggedIn>([this](const auto& loggedIn) {
        if (loggedIn.Player.Organisation().IsSet())
            UpdateScores();
    });
}

bool ScoreService::PlayerHasScore(const Guid& userId, const Guid& organisationId, const Guid& missionId)
{
    return HighScoreForPlayer(userId, organisationId, missionId).has_value();
}

std::optional<Score> ScoreService::HighScoreForPlayer(
    const Guid& userId, const Guid& organisationId, const Guid& missionId)
{
    return scoreRepository.FindPlayerHighScoreForMission(userId, organisationId, missionId);
}

int ScoreService::HighScoreForPlayer(const Guid& userId, const Guid& organisationId)
{
    return scoreRepository.FindPlayerHighScore(userId, organisationId);
}

void ScoreService::OnMissionCompleted(const IPlayerMission& mission)
{
    const auto* custom = dynamic_cast<const IPlayerCustomMission*>(&mission);
    // A custom mission is recorded under its PortalId, so that a score played here and one fetched
    // from the backend meet in the same record.
    const Guid missionId = custom ? custom->PortalId() : mission.Id();
    const Score score(
        Platform::Required(game.ActivePlayer(), "active player"), missionId, mission.AccumulatedObjectiveScore());
    SaveStepOfPlay([&] { scoreRepository.InsertOrUpdateScoreIfHigher(score); });
}

void ScoreService::UpdateScores()
{
    const IPlayer& player = Platform::Required(game.ActivePlayer(), "active player");
    if (!frameworkConfiguration.synchronizeScore || player.IsPartOfDemo())
        return;

    // An offline login after a logout has no token until the next login online.
    const Member member = Member::Of(player);
    if (member.bearer.isEmpty())
        return;
    // The answer arrives later, when another player may be active. The callbacks therefore use
    // their own copy of the member and do not ask the game again.
    membershipApi.GetForUserAndOrganisation(member.bearer, member.organisationId, member.userId)
        .For(lifetime)
        .Then([this, member](const auto& answer) {
            const auto& memberships = Platform::Required(answer, "memberships");
            // An empty list ends the update quietly and leaves the local scores as they are. Of
            // several memberships the first is used.
            if (!memberships.empty())
                FetchScores(member, memberships.front()->IdAsGuid());
        })
        .Catch<NoConnectivityException>([](const auto&) {})
        .Done();
}

void ScoreService::FetchScores(const Member& member, const Guid& membershipId)
{
    namespace Convert = JsonApi::SerializationHelpers;
    scoreApi.GetHighScores(member.bearer, membershipId)
        .For(lifetime)
        .Then([this, member](const JsonApi::Document& answer) {
            // Each score is compared by itself: a local 80 stays when the backend has 50, and a
            // mission without a local score gets a new record.
            for (const JsonApi::Resource& resource : Platform::Required(answer.data, "high scores").Resources()) {
                const auto& attributes = Platform::Required(resource.attributes, "attributes of a high score");
                const Guid missionId = Convert::ToGuid(attributes.GetAttribute("missionId"));
                const int score = Convert::ToInt32(attributes.GetAttribute("score"));
                scoreRepository.InsertOrUpdateScoreIfHigher({member.userId, member.organisationId, missionId, score});
            }
        })
        .Done();
}

} // namespace Corvane::Framework

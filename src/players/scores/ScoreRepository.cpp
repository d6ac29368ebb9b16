#include "players/scores/ScoreRepository.h"

#include "players/scores/SumOfScores.h"
#include "players/store/GameContext.h"

namespace Corvane::Framework {

ScoreRepository::ScoreRepository(GameContext& context)
    : Repository(context)
{
}

std::optional<Score> ScoreRepository::FindPlayerHighScoreForMission(
    const Guid& userId, const Guid& organisationId, const Guid& missionId)
{
    return SelectFirst("where MissionId == ? & OrganisationId == ? & UserId == ?", {missionId, organisationId, userId});
}

int ScoreRepository::FindPlayerHighScore(const Guid& userId, const Guid& organisationId)
{
    return SumOfScores(set.SelectWhere("where OrganisationId == ? & UserId == ?", {organisationId, userId}));
}

void ScoreRepository::InsertOrUpdateScoreIfHigher(const Score& item)
{
    const auto best = FindPlayerHighScoreForMission(item.UserId(), item.OrganisationId(), item.MissionId());
    if (!best) {
        Insert(item);
    } else if (best->Value() < item.Value()) {
        best->State()->score = item.Value();
        Update(*best);
    }
}

} // namespace Corvane::Framework

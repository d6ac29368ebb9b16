/*
 * Finds and keeps the best scores, looking both at the database and at records that still wait in
 * memory to be saved. The lookups and the conditional write all go through ScoresOf, so they agree
 * on which scores exist. A better score is written into the record that was found, and no second
 * one is added.
 */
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
    const auto found = ScoresOf(userId, organisationId, missionId);
    // One match is enough, because InsertOrUpdateScoreIfHigher adds a record only when this lookup
    // finds none.
    return found.empty() ? std::nullopt : std::optional(Wrap(found.front()));
}

int ScoreRepository::FindPlayerHighScore(const Guid& userId, const Guid& organisationId)
{
    return SumOfScores(ScoresOf(userId, organisationId, std::nullopt));
}

/// The stored ones, then those that wait in memory for a save that the disk has not taken yet: they count, and are the
/// best that a later play has to beat.
std::vector<std::shared_ptr<ScoreState>> ScoreRepository::ScoresOf(
    const Guid& userId, const Guid& organisationId, const std::optional<Guid>& missionId) const
{
    std::vector<std::shared_ptr<ScoreState>> scores;
    if (missionId)
        scores = set.SelectWhere(
            "where MissionId == ? & OrganisationId == ? & UserId == ?", {*missionId, organisationId, userId});
    else
        scores = set.SelectWhere("where OrganisationId == ? & UserId == ?", {organisationId, userId});
    for (auto& unsaved : set.Unsaved()) {
        // Repeats in code the conditions of the queries above; the two have to change together.
        if (unsaved->userId == userId && unsaved->organisationId == organisationId
            && (!missionId || unsaved->missionId == *missionId))
            scores.push_back(std::move(unsaved));
    }
    return scores;
}

void ScoreRepository::InsertOrUpdateScoreIfHigher(const Score& item)
{
    const auto best = FindPlayerHighScoreForMission(item.UserId(), item.OrganisationId(), item.MissionId());
    // With 70 as the best so far, 60 and 70 change nothing, while 80 replaces the value and leaves
    // the record's id as it is.
    if (!best) {
        Insert(item);
    } else if (best->Value() < item.Value()) {
        best->State()->score = item.Value();
        Update(*best);
    }
}

} // namespace Corvane::Framework

/*
 * Builds the record of a new score. Both constructors end in the one that takes plain ids, which
 * allocates the record, gives it a new id and fills it in.
 */
#include "players/scores/Score.h"

#include "players/users/IPlayer.h"

namespace Corvane::Framework {

// Takes the player's organisation as it is at the time of the call.
Score::Score(const IPlayer& player, const Guid& missionId, int score)
    : Score(player.UserId(), player.Organisation().Id(), missionId, score)
{
}

Score::Score(const Guid& userId, const Guid& organisationId, const Guid& missionId, int score)
    : RecordHandle(std::make_shared<ScoreState>())
{
    state->id = Guid::createUuid();
    state->missionId = missionId;
    state->userId = userId;
    state->organisationId = organisationId;
    state->score = score;
}

} // namespace Corvane::Framework

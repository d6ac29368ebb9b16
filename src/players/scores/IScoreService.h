#pragma once

#include "players/scores/Score.h"

namespace Corvane::Framework {

/// The high scores. Those of a custom mission go by its id at the backend.
class IScoreService {
public:
    virtual ~IScoreService() = default;

    virtual bool PlayerHasScore(const Guid& userId, const Guid& organisationId, const Guid& missionId) = 0;
    virtual std::optional<Score> HighScoreForPlayer(
        const Guid& userId, const Guid& organisationId, const Guid& missionId) = 0;
    /// The total over all missions.
    virtual int HighScoreForPlayer(const Guid& userId, const Guid& organisationId) = 0;

    bool HighScoreForPlayer(
        const Guid& userId, const Guid& organisationId, const Guid& missionId, std::optional<Score>& score)
    {
        score = HighScoreForPlayer(userId, organisationId, missionId);
        return score.has_value();
    }
};

} // namespace Corvane::Framework

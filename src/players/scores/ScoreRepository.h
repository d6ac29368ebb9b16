#pragma once

#include "players/scores/Score.h"
#include "players/store/Repository.h"

namespace Corvane::Framework {

struct GameContext;

class IScoreRepository : public IRepository<Score> {
public:
    virtual std::optional<Score> FindPlayerHighScoreForMission(
        const Guid& userId, const Guid& organisationId, const Guid& missionId) = 0;
    /// The total over all missions.
    virtual int FindPlayerHighScore(const Guid& userId, const Guid& organisationId) = 0;
    /// Keeps one score for each user, organisation and mission: the highest.
    virtual void InsertOrUpdateScoreIfHigher(const Score& item) = 0;
};

class ScoreRepository : public Repository<IScoreRepository, Score, ScoreState> {
public:
    explicit ScoreRepository(GameContext& context);

    std::optional<Score> FindPlayerHighScoreForMission(
        const Guid& userId, const Guid& organisationId, const Guid& missionId) override;
    int FindPlayerHighScore(const Guid& userId, const Guid& organisationId) override;
    void InsertOrUpdateScoreIfHigher(const Score& item) override;

private:
    /// Of all missions when there is no `missionId`.
    std::vector<std::shared_ptr<ScoreState>> ScoresOf(
        const Guid& userId, const Guid& organisationId, const std::optional<Guid>& missionId) const;
};

} // namespace Corvane::Framework

#pragma once

#include "players/achievements/PlayerAchievement.h"

namespace Corvane::Framework::Achievements {

/// Hands out a new handle at every call, and passes on the events of all of them.
class IAchievementRepository {
public:
    using Handle = std::shared_ptr<PlayerAchievement>;

    virtual ~IAchievementRepository() = default;

    virtual std::vector<Handle> GetAchievements(const std::shared_ptr<IPlayer>& player) = 0;
    /// Both throw `AchievementNotFoundException`.
    virtual Handle GetAchievement(const QString& identifier, const std::shared_ptr<IPlayer>& player) = 0;
    virtual Handle GetAchievement(const Guid& achievementId, const std::shared_ptr<IPlayer>& player) = 0;

    AchievementEvent AchievementSaved;
    AchievementEvent AchievementCompleted;
    AchievementEvent AchievementProgressed;
};

class AchievementRepository : public IAchievementRepository {
public:
    AchievementRepository(AchievementContext& context, const PlayerAchievementFactory& playerAchievementFactory);

    std::vector<Handle> GetAchievements(const std::shared_ptr<IPlayer>& player) override;
    Handle GetAchievement(const QString& identifier, const std::shared_ptr<IPlayer>& player) override;
    Handle GetAchievement(const Guid& achievementId, const std::shared_ptr<IPlayer>& player) override;

private:
    AchievementContext& context;
    const PlayerAchievementFactory& playerAchievementFactory;
};

} // namespace Corvane::Framework::Achievements

#pragma once

#include "platform/Error.h"
#include "platform/Event.h"
#include "platform/Guid.h"

namespace Corvane::Framework {
class IPlayer;
}

namespace Corvane::Framework::Time {
class ITimeService;
}

namespace Corvane::Framework::Achievements {

struct Achievement;
class AchievementContext;
struct AchievementProgress;
class AchievementProgressFactory;
class PlayerAchievement;

struct AchievementNotFoundException : Platform::Error {
    using Error::Error;
};

struct AchievementProgressException : Platform::Error {
    using Error::Error;
};

using AchievementEvent = Platform::Event<const std::shared_ptr<PlayerAchievement>&>;

/// A handle on one achievement for one player, in the organisation that they were in when it was made. All such handles
/// see the same progress. Always owned by shared pointers.
class PlayerAchievement : public std::enable_shared_from_this<PlayerAchievement> {
public:
    PlayerAchievement(AchievementContext& context, const AchievementProgressFactory& progressFactory,
        std::shared_ptr<IPlayer> player, const Time::ITimeService& timeService, const Guid& achievementId);

    Guid Id() const;
    QString Identifier() const;
    QString DisplayName() const;
    QString Description() const;
    int Target() const;
    const std::shared_ptr<IPlayer>& Player() const { return player; }

    /// The id of the progress record, which exists from the first change on.
    std::optional<Guid> ProgressId() const;
    int Progress() const;
    /// From 0 to 1.
    float NormalizedProgress() const;
    bool IsCompleted() const;

    /// Both throw once it is completed. Reaching the target does not complete it.
    void SetProgress(int progress);
    void Complete();
    /// Makes the changes last, and has them uploaded.
    void Save();

    /// The same achievement, whoever the player is.
    bool operator==(const PlayerAchievement& other) const { return Id() == other.Id(); }

    AchievementEvent Saved;
    AchievementEvent Completed;
    AchievementEvent Progression;

private:
    friend class AchievementRepository;

    std::shared_ptr<AchievementProgress> FindRecord() const;
    /// The record, made if need be and stamped as changed now.
    std::shared_ptr<AchievementProgress> BeginChange(const char* action);

    AchievementContext& context;
    const AchievementProgressFactory& progressFactory;
    std::shared_ptr<IPlayer> player;
    Guid organisationId;
    const Time::ITimeService& timeService;
    std::shared_ptr<const Achievement> achievement;
    /// They pass the three events on to the repository.
    Platform::EventHandles relays;
};

class PlayerAchievementFactory {
public:
    PlayerAchievementFactory(AchievementContext& context, const AchievementProgressFactory& progressFactory,
        const Time::ITimeService& timeService);

    std::shared_ptr<PlayerAchievement> Create(const Guid& achievementId, std::shared_ptr<IPlayer> player) const;

private:
    AchievementContext& context;
    const AchievementProgressFactory& progressFactory;
    const Time::ITimeService& timeService;
};

} // namespace Corvane::Framework::Achievements

template <>
struct std::hash<Corvane::Framework::Achievements::PlayerAchievement> {
    std::size_t operator()(const auto& achievement) const { return qHash(achievement.Id()); }
};

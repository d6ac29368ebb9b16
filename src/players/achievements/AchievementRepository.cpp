#include "players/achievements/AchievementRepository.h"

#include "players/achievements/AchievementContext.h"

namespace Corvane::Framework::Achievements {
namespace {

Platform::EventHandle Relay(const AchievementEvent& from, AchievementEvent& to)
{
    return from.Subscribe([&to](const auto& handle) { to.Raise(handle); });
}

} // namespace

AchievementRepository::AchievementRepository(
    AchievementContext& context, const PlayerAchievementFactory& playerAchievementFactory)
    : context(context)
    , playerAchievementFactory(playerAchievementFactory)
{
}

auto AchievementRepository::GetAchievements(const std::shared_ptr<IPlayer>& player) -> std::vector<Handle>
{
    std::vector<Handle> handles;
    for (const auto& achievement : context.achievements.All())
        handles.push_back(GetAchievement(achievement->id, player));
    return handles;
}

auto AchievementRepository::GetAchievement(const QString& identifier, const std::shared_ptr<IPlayer>& player) -> Handle
{
    const auto found = context.achievements.SelectWhere("where Identifier == ?", {identifier});
    if (found.empty())
        throw AchievementNotFoundException("Cannot find achievement with identifier: " + identifier);
    return GetAchievement(found.front()->id, player);
}

auto AchievementRepository::GetAchievement(const Guid& achievementId, const std::shared_ptr<IPlayer>& player) -> Handle
{
    if (!context.achievements.Find(achievementId))
        throw AchievementNotFoundException("Cannot find achievement with id: " + Platform::ToString(achievementId));

    const Handle handle = playerAchievementFactory.Create(achievementId, player);
    handle->relays += Relay(handle->Completed, AchievementCompleted);
    handle->relays += Relay(handle->Progression, AchievementProgressed);
    handle->relays += Relay(handle->Saved, AchievementSaved);
    return handle;
}

} // namespace Corvane::Framework::Achievements

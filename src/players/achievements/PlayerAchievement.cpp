#include "players/achievements/PlayerAchievement.h"

#include "framework/time/ITimeService.h"
#include "players/achievements/AchievementContext.h"
#include "players/users/IPlayer.h"

namespace Corvane::Framework::Achievements {

PlayerAchievement::PlayerAchievement(AchievementContext& context, const AchievementProgressFactory& progressFactory,
    std::shared_ptr<IPlayer> player, const Time::ITimeService& timeService, const Guid& achievementId)
    : context(context)
    , progressFactory(progressFactory)
    , player(std::move(player))
    , organisationId(Platform::Required(this->player, "player").Organisation().Id())
    , timeService(timeService)
    , achievement(context.achievements.Find(achievementId))
{
    if (achievementId.isNull())
        throw Platform::Error("Achievement id cannot be an empty guid.");
    if (!achievement)
        throw AchievementNotFoundException("Achievement with id " + Platform::ToString(achievementId) + " not found.");
}

Guid PlayerAchievement::Id() const
{
    return achievement->id;
}

QString PlayerAchievement::Identifier() const
{
    return achievement->identifier;
}

QString PlayerAchievement::DisplayName() const
{
    return achievement->displayName;
}

QString PlayerAchievement::Description() const
{
    return achievement->description;
}

int PlayerAchievement::Target() const
{
    return achievement->target;
}

std::optional<Guid> PlayerAchievement::ProgressId() const
{
    const auto record = FindRecord();
    return record ? std::optional(record->id) : std::nullopt;
}

int PlayerAchievement::Progress() const
{
    const auto record = FindRecord();
    return record ? record->progress : AchievementProgress::DefaultProgress;
}

float PlayerAchievement::NormalizedProgress() const
{
    if (Target() == 0)
        return 0;
    return std::clamp(static_cast<float>(Progress()) / static_cast<float>(Target()), 0.0f, 1.0f);
}

bool PlayerAchievement::IsCompleted() const
{
    const auto record = FindRecord();
    return record && record->completedAt;
}

void PlayerAchievement::SetProgress(int progress)
{
    const auto record = BeginChange("set achievement progress");
    record->progress = progress;
    context.achievementProgress.Update(record);
    Progression.Raise(shared_from_this());
}

void PlayerAchievement::Complete()
{
    const auto record = BeginChange("complete achievement");
    record->completedAt = record->modifiedAt;
    context.achievementProgress.Update(record);
    Completed.Raise(shared_from_this());
}

void PlayerAchievement::Save()
{
    // The changes are made already. Unlike `SaveChanges`, this leaves none of them behind when it fails.
    context.SaveAtOnce([] {});
    Saved.Raise(shared_from_this());
}

std::shared_ptr<AchievementProgress> PlayerAchievement::FindRecord() const
{
    // Looked up each time: another handle, or a download, may have made it since.
    return context.ProgressOf(Id(), player->UserId(), organisationId);
}

std::shared_ptr<AchievementProgress> PlayerAchievement::BeginChange(const char* action)
{
    auto record = FindRecord();
    if (record && record->completedAt)
        throw AchievementProgressException(QString("Cannot %1 -> It is already completed.").arg(action));

    const DateTime now = timeService.GetDateTime(Time::TimeFormat::UTC);
    if (!record) {
        record = progressFactory.Create(Id(), player->UserId(), organisationId);
        context.AddProgress(record);
    }
    record->modifiedAt = now;
    return record;
}

PlayerAchievementFactory::PlayerAchievementFactory(AchievementContext& context,
    const AchievementProgressFactory& progressFactory, const Time::ITimeService& timeService)
    : context(context)
    , progressFactory(progressFactory)
    , timeService(timeService)
{
}

std::shared_ptr<PlayerAchievement> PlayerAchievementFactory::Create(
    const Guid& achievementId, std::shared_ptr<IPlayer> player) const
{
    return std::make_shared<PlayerAchievement>(context, progressFactory, std::move(player), timeService, achievementId);
}

} // namespace Corvane::Framework::Achievements

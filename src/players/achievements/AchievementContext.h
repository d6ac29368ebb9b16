#pragma once

#include "framework/mapper/DocumentContext.h"
#include "platform/DateTime.h"

namespace Corvane::Framework::Achievements {

/// A goal as the backend defines it.
struct Achievement : IState {
    Guid id;
    /// Its stable name, which is also that of its picture.
    QString identifier;
    QString displayName;
    QString description;
    int target = 0;
    DateTime addedAt = Platform::MinDateTime;

    static void Describe(Platform::Record<Achievement>& record);
};

/// How far one user has come with one achievement, in one organisation.
struct AchievementProgress : IState {
    static constexpr int DefaultProgress = 0;

    Guid id;
    /// The backend's id of this record; empty until it has one.
    Guid portalId;
    std::optional<DateTime> modifiedAt;
    /// When the last successful upload began, so that a change made during it counts as newer.
    std::optional<DateTime> syncedAt;
    Guid achievementId;
    Guid userId;
    Guid organisationId;
    std::optional<DateTime> completedAt;
    int progress = DefaultProgress;

    static void Describe(Platform::Record<AchievementProgress>& record);
};

class AchievementProgressFactory {
public:
    /// A record with a new id, neither added nor saved.
    std::shared_ptr<AchievementProgress> Create(
        const Guid& achievementId, const Guid& userId, const Guid& organisationId) const;
};

class AchievementContext : public DocumentContext {
public:
    explicit AchievementContext(IConnection& connection);

    /// Stores these in place of all there are, or else throws and keeps those. Pending progress is not saved with them.
    void ReplaceAchievements(const DbSet<Achievement>::Entities& definitions);

    /// Adds the record without saving it.
    void AddProgress(std::shared_ptr<AchievementProgress> record);
    /// Unlike a query, it includes what was added and is not saved yet.
    DbSet<AchievementProgress>::Entities ProgressOf(const Guid& userId, const Guid& organisationId);
    /// The same for one achievement.
    std::shared_ptr<AchievementProgress> ProgressOf(
        const Guid& achievementId, const Guid& userId, const Guid& organisationId);

    DbSet<Achievement> achievements = Set<Achievement>();
    DbSet<AchievementProgress> achievementProgress = Set<AchievementProgress>();

private:
    DbSet<AchievementProgress>::Entities WithUnsaved(DbSet<AchievementProgress>::Entities records, const auto& matches);

    DbSet<AchievementProgress>::Entities unsaved;
};

} // namespace Corvane::Framework::Achievements

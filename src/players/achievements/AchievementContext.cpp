#include "players/achievements/AchievementContext.h"

#include "framework/mapper/Attributes.h"
#include "platform/json/JsonForm.h"

namespace Corvane::Framework::Achievements {

void Achievement::Describe(Platform::Record<Achievement>& record)
{
    record.Mark(TableAttribute{"Achievements"})
        .Mark(MigrateAttribute{MigrationType::NoMigrate})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Achievements"});
    record.Field("Id", &Achievement::id, PrimaryKeyAttribute())
        .Field("Identifier", &Achievement::identifier, StringIndexAttribute{.length = 64, .isUnique = true})
        .Field("DisplayName", &Achievement::displayName)
        .Field("Description", &Achievement::description)
        .Field("Target", &Achievement::target)
        .Field("AddedAt", &Achievement::addedAt);
}

void AchievementProgress::Describe(Platform::Record<AchievementProgress>& record)
{
    record.Mark(TableAttribute{"AchievementProgress"})
        .Mark(MigrateAttribute{MigrationType::NoMigrate})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Achievements"});
    record.Field("Id", &AchievementProgress::id, PrimaryKeyAttribute())
        .Field("PortalId", &AchievementProgress::portalId, IndexAttribute())
        .Field("ModifiedAt", &AchievementProgress::modifiedAt)
        .Field("SyncedAt", &AchievementProgress::syncedAt)
        .Field("AchievementId", &AchievementProgress::achievementId)
        .Field("UserId", &AchievementProgress::userId)
        .Field("OrganisationId", &AchievementProgress::organisationId)
        .Field("CompletedAt", &AchievementProgress::completedAt)
        .Field("Progress", &AchievementProgress::progress);
}

std::shared_ptr<AchievementProgress> AchievementProgressFactory::Create(
    const Guid& achievementId, const Guid& userId, const Guid& organisationId) const
{
    auto record = std::make_shared<AchievementProgress>();
    record->id = Guid::createUuid();
    record->achievementId = achievementId;
    record->userId = userId;
    record->organisationId = organisationId;
    return record;
}

AchievementContext::AchievementContext(IConnection& connection)
    : DocumentContext(connection)
{
    FinishConstruction();
}

void AchievementContext::ReplaceAchievements(const DbSet<Achievement>::Entities& definitions)
{
    // A save inserts before it deletes, so it could not give an identifier to a definition with another id.
    const QString table = achievements.MetaData().TableName();
    const auto stored = achievements.All();
    const auto transaction = Connection().OpenedBox().Cube();
    for (const auto& old : stored)
        transaction->Bind(table, old->id).Delete();
    for (const auto& definition : definitions)
        transaction->Bind(table).Insert(&achievements.EntityType(), definition.get());
    if (const auto result = transaction->Commit(); result != Platform::CommitResult::OK)
        throw Platform::DatabaseError("The achievements were not replaced: " + Platform::ToString(result));

    for (const auto& old : stored)
        achievements.Detach(old);
}

void AchievementContext::AddProgress(std::shared_ptr<AchievementProgress> record)
{
    achievementProgress.Add(record);
    unsaved.push_back(std::move(record));
}

DbSet<AchievementProgress>::Entities AchievementContext::ProgressOf(const Guid& userId, const Guid& organisationId)
{
    return WithUnsaved(
        achievementProgress.SelectWhere("where UserId == ? & OrganisationId == ?", {userId, organisationId}),
        [&](const AchievementProgress& record) {
            return record.userId == userId && record.organisationId == organisationId;
        });
}

std::shared_ptr<AchievementProgress> AchievementContext::ProgressOf(
    const Guid& achievementId, const Guid& userId, const Guid& organisationId)
{
    const auto records =
        WithUnsaved(achievementProgress.SelectWhere("where AchievementId == ? & UserId == ? & OrganisationId == ?",
                        {achievementId, userId, organisationId}),
            [&](const AchievementProgress& record) {
                return record.achievementId == achievementId && record.userId == userId
                    && record.organisationId == organisationId;
            });
    return records.empty() ? nullptr : records.front();
}

DbSet<AchievementProgress>::Entities AchievementContext::WithUnsaved(
    DbSet<AchievementProgress>::Entities records, const auto& matches)
{
    std::erase_if(unsaved,
        [this](const auto& record) { return achievementProgress.GetEntityState(record) != EntityState::Added; });
    std::ranges::copy_if(unsaved, std::back_inserter(records), [&](const auto& record) { return matches(*record); });
    return records;
}

} // namespace Corvane::Framework::Achievements

/*
 * Keeps one preferences record in memory and in the database. The first `GetGamePreferences` loads
 * or creates it, callers edit the object it returns, and `UpdateGamePreferences` saves that same
 * object and then raises the event.
 */
#include "framework/preferences/GamePreferenceService.h"

#include "framework/mapper/Attributes.h"
#include "platform/json/JsonForm.h"

namespace Corvane::Framework {

void GamePreferences::Describe(Platform::Record<GamePreferences>& record)
{
    record.Mark(TableAttribute{"GamePreferences"})
        .Mark(MigrateAttribute{MigrationType::MergePreferOld})
        .Mark(KindOfDataAttribute{"DataRepair.Lost.Settings"});
    record.Field("Id", &GamePreferences::id, PrimaryKeyAttribute())
        .Field("Values", &GamePreferences::values, MembersStandAloneAttribute());
}

GamePreferencesContext::GamePreferencesContext(IConnection& connection)
    : DocumentContext(connection)
    , gamePreferences(Set<GamePreferences>())
{
    FinishConstruction();
}

GamePreferenceService::GamePreferenceService(GamePreferencesContext& gamePreferencesContext)
    : context(gamePreferencesContext)
{
}

GamePreferences& GamePreferenceService::GetGamePreferences()
{
    // If loading throws, the pointer stays null and the next call tries again.
    if (!gamePreferences)
        gamePreferences = LoadOrCreate();
    return *gamePreferences;
}

void GamePreferenceService::UpdateGamePreferences()
{
    // Not loaded yet means that nobody was given the object to edit.
    if (!gamePreferences)
        return;
    context.SaveAtOnce([&] { context.gamePreferences.Update(gamePreferences); });
    // A save that throws skips the event.
    OnGamePreferencesSaved.Raise(*gamePreferences);
}

std::shared_ptr<GamePreferences> GamePreferenceService::LoadOrCreate()
{
    if (const auto stored = context.gamePreferences.All(); !stored.empty())
        return stored.front();

    const auto created = context.gamePreferences.Create();
    // Set before `Add`, since a record is tracked under its primary key.
    created->id = Guid::createUuid();
    context.SaveAtOnce([&] { context.gamePreferences.Add(created); });
    return created;
}

} // namespace Corvane::Framework

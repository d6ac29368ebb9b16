/*
 * Declares the preferences service, which caches a single record, and the context that it borrows
 * for loading and saving.
 */
#pragma once

#include "framework/mapper/DocumentContext.h"
#include "framework/preferences/IGamePreferenceService.h"

namespace Corvane::Framework {

struct GamePreferencesContext : DocumentContext {
    explicit GamePreferencesContext(IConnection& connection);

    DbSet<GamePreferences> gamePreferences;
};

class GamePreferenceService : public IGamePreferenceService {
public:
    explicit GamePreferenceService(GamePreferencesContext& gamePreferencesContext);

    GamePreferences& GetGamePreferences() override;
    void UpdateGamePreferences() override;

private:
    std::shared_ptr<GamePreferences> LoadOrCreate();

    GamePreferencesContext& context;
    // Null until first asked for. `GetGamePreferences` returns a reference into it, so replacing
    // it could leave callers with a dead one.
    std::shared_ptr<GamePreferences> gamePreferences;
};

} // namespace Corvane::Framework

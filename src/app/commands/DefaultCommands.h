/*
 * Declares the console's default commands in four groups: global, user, session and mission. Each
 * group hands out its list of CommandAttribute through Commands(), and its private methods mostly
 * answer with a QString. The groups hold plain references to the services they work on, so those
 * services must outlive them. ConsoleDefaultInitializer brings one object of each group together
 * with the CommandService.
 */
#pragma once

#include "framework/console/CommandService.h"
#include "framework/preferences/PlayerPreferences.h"
#include "platform/Log.h"

// A forward declaration is enough because this header uses the type only by reference. Code that
// reads its members must include the full definition.
struct CurrentBundleVersion;

namespace Platform {
class Container;
class IClock;
} // namespace Platform

namespace Corvane::Framework {
struct GameContext;
class IGame;
class IOrganisationRepository;
class IUserRepository;
class ScreenRouter;
namespace Time {
class ITimeService;
}
} // namespace Corvane::Framework

namespace Corvane::Framework::Console {

class ConsoleController;
class ConsolePresence;

namespace Commands {

class Global : public ICommandClass {
public:
    Global(const Time::ITimeService& timeService, const Platform::IClock& deviceClock,
        const CurrentBundleVersion& bundle, const ConsolePresence& presence);

    std::vector<CommandAttribute> Commands() override;

private:
    QString ClearConsole() const;
    QString DebugLevel(int level);
    QString DateTime() const;
    // Being const, it can read debugLevel but not change it.
    void LogMessageReceived(const QString& condition, const QString& stackTrace, Platform::LogType type) const;

    const Time::ITimeService& timeService;
    const Platform::IClock& deviceClock;
    const CurrentBundleVersion& bundle;
    const ConsolePresence& presence;
    int debugLevel = 0;
    // Declared last, so it is destroyed first, while debugLevel and the references above still
    // exist.
    Platform::EventHandle logMirror;
};

class User : public ICommandClass {
public:
    User(IUserRepository& userRepository, IOrganisationRepository& organisationRepository, const IGame& game);

    std::vector<CommandAttribute> Commands() override;

private:
    QString ById(const QString& id) const;
    // The overloads differ only in the parameter, so a pointer to either needs its signature
    // spelled out.
    QString Remove();
    QString Remove(const QString& id);
    QString SetCurrentUserAsDemo();

    IUserRepository& userRepository;
    IOrganisationRepository& organisationRepository;
    const IGame& game;
};

class Session : public ICommandClass {
public:
    Session(GameContext& context, const IGame& game);

    std::vector<CommandAttribute> Commands() override;

private:
    QString Score() const;
    QString GetCustomData() const;
    QString Clear();

    GameContext& context;
    const IGame& game;
};

class Mission : public ICommandClass {
public:
    // A reference, not a copy: both names denote the same preference object.
    static constexpr const Preference<bool>& UnlockAllMissionsKey = PlayerPreferences::UnlockAllMissions;

    Mission(const IGame& game, IGamePreferenceService& preferenceService, ScreenRouter& router);

    std::vector<CommandAttribute> Commands() override;

private:
    QString CurrentMission() const;
    QString UnlockAll();

    const IGame& game;
    IGamePreferenceService& preferenceService;
    ScreenRouter& router;
};

} // namespace Commands

/// Makes the default commands known to the console. The game does not create one, so players cannot reach them.
class ConsoleDefaultInitializer {
public:
    // The class has no fields, so the object itself keeps none of these references once the
    // constructor returns.
    ConsoleDefaultInitializer(CommandService& commandService, Commands::Global& global, Commands::User& user,
        Commands::Session& session, Commands::Mission& mission);
};

void InstallDefaultCommands(Platform::Container& container);

} // namespace Corvane::Framework::Console

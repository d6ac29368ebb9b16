/*
 * Provides the console's built-in commands in four classes: for the application, users, sessions
 * and missions. Each class hands out a table of names, help texts, parameters and handlers, which
 * ConsoleDefaultInitializer makes known to the CommandService. A handler answers with text, and
 * expected refusals, such as a malformed id or a missing mission, come back as text too instead of
 * as exceptions. User data, custom data and mission names are escaped first, since console entries
 * can hold markup. The handlers capture this, so a command object must outlive the table it
 * returned.
 */
#include "app/commands/DefaultCommands.h"

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/localisation/RichText.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "framework/time/ITimeService.h"
#include "framework/util/JsonSerializeExtensions.h"
#include "front_end/app_router/ScreenNames.h"
#include "front_end/console/ConsoleController.h"
#include "front_end/routing/ScreenRouter.h"
#include "platform/Environment.h"
#include "players/IGame.h"
#include "players/users/OrganisationRepository.h"
#include "players/users/UserRepository.h"

namespace Corvane::Framework::Console {
namespace Commands {
namespace {

using Platform::LogType;

constexpr auto invalidId = "Supply a valid UUID id.";
constexpr auto userNotFound = "User not found.";
constexpr auto userRemoved = "User removed from cache.";

QString ToTheSecond(DateTime moment)
{
    // Cuts at the first point: 12:30:05.250 becomes 12:30:05. Text without a point is returned
    // whole.
    return Platform::ToString(moment).section(u'.', 0, 0);
}

/// Without the password hash and the token.
QString Describe(const std::optional<Framework::User>& user)
{
    if (!user)
        return userNotFound;
    const Platform::JsonObject members{
        {"Id", Platform::ToJson(user->Id())},
        {"IsPartOfDemo", user->IsPartOfDemo()},
        {"GroupId", Platform::ToJson(user->GroupId())},
        {"EmailAddress", Platform::ToJson(user->EmailAddress())},
        {"DisplayName", user->DisplayName()},
    };
    // Escaped after printing, so that an angle bracket in a display name is shown instead of being
    // read as markup.
    return RichText::Escape(Platform::PrintJson(members, Platform::JsonStyle::Pretty));
}

template <class State>
QString OpenSessionData(DbSet<State> sessions)
{
    // An end type of None marks a session that is still open. Should several be open, the custom
    // data of the first one returned is shown.
    const auto open = sessions.SelectWhere("where SessionEndType == ?", {static_cast<int>(SessionEndType::None)});
    if (open.empty())
        return "No session";
    return RichText::Escape(JsonSerializeExtensions::JsonSerialize(open.front()->customData));
}

} // namespace

Global::Global(const Time::ITimeService& timeService, const Platform::IClock& deviceClock,
    const CurrentBundleVersion& bundle, const ConsolePresence& presence)
    : timeService(timeService)
    , deviceClock(deviceClock)
    , bundle(bundle)
    , presence(presence)
{
}

std::vector<CommandAttribute> Global::Commands()
{
    return {
        {"BundleIdentifier", "Shows the bundle identifier", {}, [this] { return bundle.bundleIdentifier; }},
        {"ClearConsole", "Clears the console", {}, [this] { return ClearConsole(); }},
        {"Version", "Shows current version.", {}, [this] { return bundle.version; }},
        {"DebugLevel", "Set debug level", {"level"}, [this](int level) { return DebugLevel(level); }},
        {"DateTime", "Returns the current date time in UTC.", {}, [this] { return DateTime(); }},
    };
}

QString Global::ClearConsole() const
{
    if (ConsoleController* console = presence.Console())
        console->ClearEntries();
    return {};
}

QString Global::DebugLevel(int level)
{
    // An answer's index is its level, and the size of the list sets the upper limit, so a new
    // level needs an answer here.
    static const QStringList answers{"Error logging off.", "Debug level set to: Exception & Error.",
        "Debug level set to: Warning, Exception & Error.", "Debug level set to: All"};

    // Ends the earlier subscription before the level changes, so that level 0 leaves none and
    // another level starts with a single one.
    logMirror.Dispose();
    // Out of range counts as off: 2 gives level 2 and its answer, while 7 or -1 stops the mirror
    // and brings the fallback answer.
    debugLevel = level > 0 && level < answers.size() ? level : 0;
    if (debugLevel > 0) {
        logMirror = Platform::Log::MessageReceived().Subscribe(
            // The log keeps no stack trace of where a line was written.
            [this](LogType type, const QString& condition) { LogMessageReceived(condition, {}, type); });
    }
    return answers.value(level, "No valid debug level: select 1, 2 or 3.");
}

QString Global::DateTime() const
{
    const QString time = "UTC: " + ToTheSecond(timeService.GetDateTime(Time::TimeFormat::UTC));
    // Without server time, one line marked as local is all. With it, a second line gives the
    // device clock, so that the two can be compared.
    if (!timeService.IsServerTime())
        return time + " (Local time)";
    return time + " (Synced with server)\n" + ToTheSecond(deviceClock.UtcNow());
}

void Global::LogMessageReceived(const QString& condition, const QString& stackTrace, LogType type) const
{
    struct Mirror {
        int fromLevel;
        QString colour;
    };
    // Holds the lowest level at which a type is shown: at level 2, exceptions (1) and warnings (2)
    // pass and messages (3) do not. A type without an entry makes at() throw.
    static const std::map<LogType, Mirror> mirrors{{LogType::Exception, {1, "<#FF0000>"}},
        {LogType::Warning, {2, "<#FFFF00>"}}, {LogType::Message, {3, "<#BBBBBB>"}}};

    const Mirror& mirror = mirrors.at(type);
    ConsoleController* console = presence.Console();
    if (console && debugLevel >= mirror.fromLevel)
        console->InstantiateEntry(std::nullopt,
            mirror.colour + RichText::Escape(condition) + "</color>\n<i>" + RichText::Escape(stackTrace) + "</i>");
}

User::User(IUserRepository& userRepository, IOrganisationRepository& organisationRepository, const IGame& game)
    : userRepository(userRepository)
    , organisationRepository(organisationRepository)
    , game(game)
{
}

std::vector<CommandAttribute> User::Commands()
{
    // Remove stands twice and differs by its parameters: without an id it clears the table, with
    // one it deletes that user.
    return {
        {"ById", "Returns a user object as json.", {"id"}, [this](const QString& id) { return ById(id); }},
        {"ByEmail", "Returns a user object as json.", {"email"},
            [this](const QString& email) { return Describe(userRepository.FindByEmailAddress(email)); }},
        {"Remove", "Removes all cached users from the database.", {}, [this] { return Remove(); }},
        {"Remove", "Removes a cached user from the database.", {"id"},
            [this](const QString& id) { return Remove(id); }},
        {"SetCurrentUserAsDemo", "Set user as demo user", {}, [this] { return SetCurrentUserAsDemo(); }},
    };
}

QString User::ById(const QString& id) const
{
    const auto userId = Platform::ParseGuid(id);
    if (!userId)
        return invalidId;
    // Exists is asked before Get, so an unknown id gets the same answer as an unknown email
    // address.
    return userRepository.Exists(*userId) ? Describe(userRepository.Get(*userId)) : userNotFound;
}

QString User::Remove()
{
    // Refused for whichever player is active, since clearing would take that player's record too.
    if (game.IsPlayerActive())
        return "Cannot clear user table while a player is logged in.";
    userRepository.Clear();
    return userRemoved;
}

QString User::Remove(const QString& id)
{
    const auto userId = Platform::ParseGuid(id);
    if (!userId)
        return invalidId;
    if (!userRepository.Exists(*userId))
        return userNotFound;
    // Here the active player's own record alone is barred; others may go while someone is logged
    // in.
    if (game.IsPlayerActive() && game.ActivePlayer()->UserId() == *userId)
        return "Cannot remove logged in user.";
    userRepository.Delete(userRepository.Get(*userId));
    return userRemoved;
}

QString User::SetCurrentUserAsDemo()
{
    // The order matters: ActivePlayer is dereferenced after IsPlayerActive has said yes.
    if (!game.IsPlayerActive() || !userRepository.Exists(game.ActivePlayer()->UserId()))
        return "Make sure you are logged as an user.";
    // Qualified, as User alone names the command class in here.
    Framework::User user = userRepository.Get(game.ActivePlayer()->UserId());
    if (user.IsPartOfDemo())
        return "User already part of the demo";
    user.SetIsPartOfDemo(true);
    userRepository.Update(user);

    auto found = organisationRepository.FindForGroupId(user.GroupId());
    Organisation& organisation = Platform::Required(found, "organisation of the user's group");
    // The mark goes to the organisation and each of its groups, not just the user's own, before
    // one Update takes them all.
    organisation.SetIsPartOfDemo(true);
    for (Group& group : organisation.Groups())
        group.SetIsPartOfDemo(true);
    organisationRepository.Update(organisation);
    return "User added as demo.";
}

Session::Session(GameContext& context, const IGame& game)
    : context(context)
    , game(game)
{
}

std::vector<CommandAttribute> Session::Commands()
{
    return {
        {"Score", "Get the current score", {}, [this] { return Score(); }},
        {"GetCustomData", "Gets the Custom data in json format.", {}, [this] { return GetCustomData(); }},
        {"Clear", "Clear all session data, including scores and completed mission", {}, [this] { return Clear(); }},
    };
}

QString Session::Score() const
{
    const auto mission = game.LoadedMission();
    if (!mission || !mission->HasStarted())
        return "Cannot get the current score.";
    return QString("Current score is %1.").arg(mission->AccumulatedObjectiveScore());
}

QString Session::GetCustomData() const
{
    // A single arg call with all four values fills the places in one pass, so a %1 inside custom
    // data stays as it is; chained calls would replace it.
    return QString("Application: %1\n\nPlayer: %2\n\nMission: %3\n\nObjective: %4")
        .arg(OpenSessionData(context.applicationSessions), OpenSessionData(context.playerSessions),
            OpenSessionData(context.missionSessions), OpenSessionData(context.objectiveSessions));
}

QString Session::Clear()
{
    // All four removals share one save. They run from the objective sessions outward to those of
    // the application.
    context.SaveAtOnce([this] {
        context.objectiveSessions.RemoveRange(context.objectiveSessions.All());
        context.missionSessions.RemoveRange(context.missionSessions.All());
        context.playerSessions.RemoveRange(context.playerSessions.All());
        context.applicationSessions.RemoveRange(context.applicationSessions.All());
    });
    return "Sessions cleared";
}

Mission::Mission(const IGame& game, IGamePreferenceService& preferenceService, ScreenRouter& router)
    : game(game)
    , preferenceService(preferenceService)
    , router(router)
{
}

std::vector<CommandAttribute> Mission::Commands()
{
    return {
        {"CurrentMission", "Returns the current mission", {}, [this] { return CurrentMission(); }},
        {"UnlockAll", "Unlocks All Missions", {}, [this] { return UnlockAll(); }},
    };
}

QString Mission::CurrentMission() const
{
    const auto mission = game.LoadedMission();
    if (!mission)
        return "No mission loaded.";
    // Asked in the order loaded, started, ended, so that the name is given for a mission under way
    // and no other.
    if (!mission->HasStarted())
        return "No mission started.";
    return mission->HasEnded() ? "Mission has ended." : RichText::Escape(mission->Name());
}

QString Mission::UnlockAll()
{
    preferenceService.GetGamePreferences().Set(UnlockAllMissionsKey, true);
    // On another screen nothing is routed; the preference has been set either way.
    if (router.CurrentScreen() == router.GetScreen(ScreenNames::SelectMission)) {
        // There and back, so that the list is built again.
        router.Route(ScreenNames::Settings);
        router.Route(ScreenNames::SelectMission);
    }
    return "All missions are unlocked until application restart.";
}

} // namespace Commands

ConsoleDefaultInitializer::ConsoleDefaultInitializer(CommandService& commandService, Commands::Global& global,
    Commands::User& user, Commands::Session& session, Commands::Mission& mission)
{
    commandService.AddCommandClass(global);
    commandService.AddCommandClass(user);
    commandService.AddCommandClass(session);
    commandService.AddCommandClass(mission);
}

void InstallDefaultCommands(Platform::Container& container)
{
    // A new command class needs a binding here and a parameter in ConsoleDefaultInitializer, which
    // registers it.
    container.Bind<Commands::Global>().Eager();
    container.Bind<Commands::User>().Eager();
    container.Bind<Commands::Session>().Eager();
    container.Bind<Commands::Mission>().Eager();
}

} // namespace Corvane::Framework::Console

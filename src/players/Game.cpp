/*
 * Runs the life cycle of the application session and tracks who is logged in and which mission is
 * loaded. `Start` creates and stores a session, and `Minimise` and `Quit` both close it through
 * `End`, differing only in the end type. Players arrive and leave through events on the bus,
 * whereas missions are loaded and unloaded by direct calls. Events about missions and about the
 * run are published after the state has changed, so their handlers see the new state.
 */
#include "players/Game.h"

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/bootstrap/Settings.h"
#include "platform/Device.h"
#include "players/Exceptions.h"
#include "players/achievements/AchievementRepository.h"
#include "players/sessions/ISessionRepository.h"
#include "players/sessions/SessionFactories.h"

namespace Corvane::Framework {

using namespace AggregateEvents;

Game::Game(const GameProperties& gameProperties, const CurrentBundleVersion& bundleVersion,
    const Platform::Device& device, IApplicationSessionRepository& repository,
    ApplicationSessionFactory& applicationSessionFactory, Achievements::IAchievementRepository& achievementRepository)
    : SessionOwner(repository, std::nullopt)
    , gameProperties(gameProperties)
    , bundleVersion(bundleVersion)
    , device(device)
    , applicationSessionFactory(applicationSessionFactory)
    , achievementRepository(achievementRepository)
{
    // The login handler can throw, and the logout handler clears only the active player: `logins`
    // keeps the player for `PlayedMissions`.
    subscriptions +=
        EventAggregator::Subscribe<PlayerLoggedIn>([this](const auto& loggedIn) { OnPlayerLoggedIn(loggedIn.Player); });
    subscriptions += EventAggregator::Subscribe<PlayerLoggedOut>([this](const auto&) { activePlayer.reset(); });
    subscriptions +=
        EventAggregator::Subscribe<PlayerSessionStartedEvent>([this](const auto&) { OnPlayerSessionStarted(); });
}

// Goes by login, so a player object that logged in twice during the run contributes its missions
// twice.
std::vector<PlayedMission> Game::PlayedMissions() const
{
    std::vector<PlayedMission> played;
    for (const auto& player : logins) {
        for (const auto& mission : player->PlayedMissions())
            played.push_back({player, mission});
    }
    return played;
}

Guid Game::Id() const
{
    return gameProperties.GameId();
}

SymanticVersion Game::Version() const
{
    return SymanticVersion(bundleVersion.version);
}

int Game::Build() const
{
    return bundleVersion.build;
}

QString Game::Name() const
{
    return device.productName;
}

std::shared_ptr<Achievements::PlayerAchievement> Game::FindAchievement(const QString& achievementName)
{
    // A failing lookup of any standard exception type looks the same to the caller as an
    // achievement that is not there. The active player passed on may be null.
    try {
        return achievementRepository.GetAchievement(achievementName, activePlayer);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void Game::LoadMission(std::shared_ptr<IPlayerMission> mission)
{
    IPlayerMission& loading = Platform::Required(mission, "mission");
    if (!activePlayer)
        throw Platform::Error("Cannot load a mission when no player is logged in.");
    // This throws if the old mission is still running, and then the old one stays loaded and the
    // new one is not taken.
    if (loadedMission)
        UnloadMission(UnloadMissionAction::None);

    loadedMission = mission;
    EventAggregator::Publish(MissionLoaded(loading));
}

void Game::UnloadMission(UnloadMissionAction action)
{
    if (!loadedMission)
        throw Platform::Error("No mission is loaded.");
    if (loadedMission->IsRunning())
        throw Platform::Error("Cannot unload running mission, end the mission first.");

    // The local pointer keeps the mission alive while handlers use the reference in the event,
    // though `IsMissionLoaded` is already false for them.
    const auto unloaded = std::exchange(loadedMission, nullptr);
    EventAggregator::Publish(MissionUnloaded(*unloaded, action));
}

void Game::Start()
{
    if (IsRunning())
        throw ApplicationException("Cannot start a running game.");

    // A session has begun once it is stored: should that fail, the game stays stopped and can be started again.
    auto previous = std::exchange(session, applicationSessionFactory.Create());
    // The new session is started before it is stored, so the stored state is that of a started
    // session.
    session->Start();
    try {
        StoreSession();
    } catch (...) {
        // Puts back the earlier session, or null on a first start. Neither is running, so
        // `IsRunning` is false again and `Start` can be repeated.
        session = std::move(previous);
        throw;
    }
    EventAggregator::Publish(ApplicationStarted(*this));
}

// Ends the session rather than pausing it; going on takes another `Start`, which creates a new
// session.
void Game::Minimise()
{
    if (!IsRunning())
        throw ApplicationException("Cannot minimise a not running game");
    End(SessionEndType::StandardOnMinimise);
}

void Game::Quit()
{
    if (!IsRunning())
        throw ApplicationException("Cannot quit a not running game");
    End(SessionEndType::StandardOnQuit);
}

const ApplicationSession& Game::StartedSession() const
{
    if (!HasStarted())
        throw ApplicationException("Cannot return session id when session not started.");
    return *session;
}

// Works from the inside out: mission, player, then application session, so that the session is
// stored after the other two have finished.
void Game::End(SessionEndType endType)
{
    if (loadedMission && loadedMission->IsRunning())
        loadedMission->Abort();
    // `logins` still shares the player here, so the logout handler may reset `activePlayer` during
    // this call without destroying the player.
    if (activePlayer)
        activePlayer->Logout(endType);
    session->End(endType);
    // The run ends all the same, and the next start closes it should it never be written.
    StoreSessionOfStep();

    // The lists are emptied before the event, so its handlers get no played missions. The mission
    // is dropped without `UnloadMission` and its event. The session itself stays, which lets
    // `HasEnded` answer until the next start.
    logins.clear();
    activePlayer.reset();
    loadedMission.reset();
    EventAggregator::Publish(ApplicationEnded(*this));
}

void Game::OnPlayerLoggedIn(IPlayer& player)
{
    RequireNoActivePlayer(*this);
    // Shares ownership with whoever made the player, which must therefore already be held by a
    // shared pointer.
    activePlayer = player.shared_from_this();
    logins.push_back(activePlayer);
}

void Game::OnPlayerSessionStarted()
{
    // The session's player sessions are brought up to date before storing, or the stored record
    // would lag behind by this one.
    Platform::Required(session, "session").UpdatePlayerSessions();
    StoreSession();
}

// A free function on the interface, so that other code can make the same check before it begins a
// login.
void RequireNoActivePlayer(const IGame& game)
{
    if (game.IsPlayerActive())
        throw GameException("Cannot log in player: another player is already logged in.");
}

} // namespace Corvane::Framework

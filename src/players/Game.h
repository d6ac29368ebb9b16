/*
 * Declares the game as the owner of one application session at a time, together with the player
 * and the mission that are current in it. The session's state answers whether the game has
 * started, runs or has ended, so no separate flag can disagree with it. The player and the mission
 * are shared pointers whose null means that there is none.
 */
#pragma once

#include "players/IGame.h"
#include "players/sessions/SessionOwner.h"
#include "players/sessions/Sessions.h"

struct CurrentBundleVersion;

namespace Platform {
struct Device;
}

namespace Corvane::Framework {

class ApplicationSessionFactory;
class GameProperties;
class IApplicationSessionRepository;

namespace Achievements {
class IAchievementRepository;
}

/// The only place where application sessions start and end. It learns about logins from the bus.
class Game : public SessionOwner<IGame, ApplicationSession> {
public:
    Game(const GameProperties& gameProperties, const CurrentBundleVersion& bundleVersion,
        const Platform::Device& device, IApplicationSessionRepository& repository,
        ApplicationSessionFactory& applicationSessionFactory,
        Achievements::IAchievementRepository& achievementRepository);

    // Before the first start there is no session, and this and the next two all answer false.
    bool HasStarted() const override { return session && session->HasStarted(); }
    bool HasEnded() const override { return session && session->HasEnded(); }
    bool IsRunning() const override { return session && session->IsRunning(); }

    std::shared_ptr<IPlayer> ActivePlayer() const override { return activePlayer; }
    bool IsPlayerActive() const override { return activePlayer != nullptr; }
    std::shared_ptr<IPlayerMission> LoadedMission() const override { return loadedMission; }
    bool IsMissionLoaded() const override { return loadedMission != nullptr; }
    std::vector<PlayedMission> PlayedMissions() const override;

    // Throws an `ApplicationException` before a session has started, as does the count below;
    // check `HasStarted` first.
    Guid SessionId() const override { return StartedSession().Id(); }
    int NrOfPlayerSessions() const override { return StartedSession().NrOfPlayerSessions(); }

    Guid Id() const override;
    SymanticVersion Version() const override;
    int Build() const override;
    QString Name() const override;

    std::shared_ptr<Achievements::PlayerAchievement> FindAchievement(const QString& achievementName) override;

    void LoadMission(std::shared_ptr<IPlayerMission> mission) override;
    // Throws when no mission is loaded or when the loaded one is still running.
    void UnloadMission(UnloadMissionAction action) override;

    void Start() override;
    void Minimise() override;
    void Quit() override;

private:
    const ApplicationSession& StartedSession() const;
    // Expects a session to exist, which its two callers ensure by checking `IsRunning`.
    void End(SessionEndType endType);
    void OnPlayerLoggedIn(IPlayer& player);
    void OnPlayerSessionStarted();

    // The five references are borrowed, so what they refer to must outlive the game.
    const GameProperties& gameProperties;
    const CurrentBundleVersion& bundleVersion;
    const Platform::Device& device;
    ApplicationSessionFactory& applicationSessionFactory;
    Achievements::IAchievementRepository& achievementRepository;
    // Set and cleared by the bus handlers, and cleared once more at the end of a run.
    std::shared_ptr<IPlayer> activePlayer;
    std::shared_ptr<IPlayerMission> loadedMission;
    // Players in order of login since the run began, including those who have logged out.
    std::vector<std::shared_ptr<IPlayer>> logins;
    // The subscribed handlers capture `this`, so they must not be called once the game is gone.
    Platform::EventHandles subscriptions;
};

/// Throws the `GameException` with which a login is refused while somebody is logged in.
void RequireNoActivePlayer(const IGame& game);

} // namespace Corvane::Framework

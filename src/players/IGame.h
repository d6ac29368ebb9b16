#pragma once

#include "framework/bootstrap/SymanticVersion.h"
#include "framework/events/AggregateEvents.h"
#include "players/missions/IPlayerMission.h"
#include "players/users/IPlayer.h"

namespace Corvane::Framework {

namespace Achievements {
class PlayerAchievement;
}

struct PlayedMission {
    std::shared_ptr<IPlayer> Player;
    std::shared_ptr<IPlayerMission> Mission;
};

/// The one running game: its application session, who is logged in, and which mission is loaded.
class IGame : public ISessionVariables {
public:
    virtual bool HasStarted() const = 0;
    virtual bool HasEnded() const = 0;
    virtual bool IsRunning() const = 0;

    /// Null when nobody is logged in.
    virtual std::shared_ptr<IPlayer> ActivePlayer() const = 0;
    virtual bool IsPlayerActive() const = 0;
    /// Null when none is loaded.
    virtual std::shared_ptr<IPlayerMission> LoadedMission() const = 0;
    virtual bool IsMissionLoaded() const = 0;
    /// Of all logins of this application session, oldest first.
    virtual std::vector<PlayedMission> PlayedMissions() const = 0;

    /// Both throw before the first start.
    virtual Guid SessionId() const = 0;
    virtual int NrOfPlayerSessions() const = 0;

    virtual Guid Id() const = 0;
    virtual SymanticVersion Version() const = 0;
    virtual int Build() const = 0;
    virtual QString Name() const = 0;

    /// The active player's handle on that achievement, or null.
    virtual std::shared_ptr<Achievements::PlayerAchievement> FindAchievement(const QString& achievementName) = 0;

    /// Needs an active player, and first unloads the mission before it.
    virtual void LoadMission(std::shared_ptr<IPlayerMission> mission) = 0;
    /// A running mission must be ended first.
    virtual void UnloadMission(UnloadMissionAction action) = 0;

    virtual void Start() = 0;
    /// Both abort a running mission, log the player out and end the application session.
    virtual void Minimise() = 0;
    virtual void Quit() = 0;
};

} // namespace Corvane::Framework

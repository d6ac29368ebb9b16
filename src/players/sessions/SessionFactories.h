#pragma once

#include "players/sessions/Sessions.h"

// A factory learns the parent of its sessions from the bus, so it must exist before the game starts.

namespace Corvane::Framework {

class IGame;
class IGamePreferenceService;
class IPlayer;
class IPlayerMission;
class User;

class ApplicationSessionFactory {
public:
    ApplicationSessionFactory(IGamePreferenceService& gamePreferenceService, const Time::ITimeService& timeService);

    ApplicationSession Create();
    /// Uses up the next number of this installation; the first is 0.
    int GetSerialNumber();

private:
    IGamePreferenceService& gamePreferenceService;
    const Time::ITimeService& timeService;
};

class PlayerSessionFactory {
public:
    PlayerSessionFactory(const Time::ITimeService& timeService, const TokenSealer& sealer);

    PlayerSession Create(const User& user) const;
    PlayerSession Create(std::shared_ptr<PlayerSessionState> record) const;

private:
    const Time::ITimeService& timeService;
    const TokenSealer& sealer;
    const IGame* game = nullptr;
    Platform::EventHandles subscriptions;
};

class MissionSessionFactory {
public:
    explicit MissionSessionFactory(const Time::ITimeService& timeService);

    MissionSession Create(const Guid& missionId) const;

private:
    const Time::ITimeService& timeService;
    std::weak_ptr<IPlayer> currentPlayer;
    Platform::EventHandles subscriptions;
};

class ObjectiveSessionFactory {
public:
    explicit ObjectiveSessionFactory(const Time::ITimeService& timeService);

    ObjectiveSession Create(const Guid& objectiveId);

private:
    const Time::ITimeService& timeService;
    std::weak_ptr<IPlayerMission> currentMission;
    int serialNumber = 0;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework

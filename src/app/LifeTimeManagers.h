#pragma once

#include "platform/Component.h"
#include "platform/Lifetime.h"

#include <optional>

namespace Corvane::Framework {

class CustomMissionService;
class IConnection;
class IApplicationSessionRepository;
class IGame;
class ScreenRouter;

namespace Time {
class ITimeService;
}

/// Finishes start-up on its second frame, and ends the game when the process quits. A start that fails, say on a full
/// disk, is tried again every few seconds, so that the player can go on once there is room. At the quit, what the disk
/// refused earlier is tried once more, and what it still refuses is named in the log.
class StandardLifeTimeManager : public Platform::Component {
public:
    StandardLifeTimeManager(Platform::FrameLoop& loop, IApplicationSessionRepository& applicationSessionRepository,
        CustomMissionService& customMissionService, Time::ITimeService& timeService, IGame& game,
        IConnection& connection);

protected:
    void Update() override;
    void OnApplicationQuit() override;

    Time::ITimeService& timeService;
    IGame& game;

    /// Starts the game unless it runs; should that fail, it is tried again a few seconds later.
    void StartGame();

private:
    void DeferredInitialize();
    void CleanUp();
    void TryStartApplicationSession();
    void EndActiveSessionsOnQuit();
    void SaveWhatWaits();

    IApplicationSessionRepository& applicationSessionRepository;
    CustomMissionService& customMissionService;
    IConnection& connection;
    bool intialized = false;
    bool secondFrame = false;
    std::optional<double> nextStartAttempt;
    Platform::Lifetime lifetime;
};

/// Also ends the application session when the system suspends the game, unless that would cost the player work, and
/// starts the next when it resumes.
class MobileLifeTimeManager : public StandardLifeTimeManager {
public:
    MobileLifeTimeManager(Platform::FrameLoop& loop, IApplicationSessionRepository& applicationSessionRepository,
        CustomMissionService& customMissionService, Time::ITimeService& timeService, IGame& game,
        IConnection& connection, const ScreenRouter& router);

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    bool MustRetainSession() const;

    const ScreenRouter& router;
    bool initialized = false;
    bool forceRetainSessionOnMinimise = false;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework

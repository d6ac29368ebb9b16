#pragma once

#include "platform/Component.h"
#include "platform/Lifetime.h"

namespace Corvane::Framework {

class CustomMissionService;
class IApplicationSessionRepository;
class IGame;
class ScreenRouter;

namespace Time {
class ITimeService;
}

/// Finishes start-up on its second frame, and ends the game when the process quits.
class StandardLifeTimeManager : public Platform::Component {
public:
    StandardLifeTimeManager(Platform::FrameLoop& loop, IApplicationSessionRepository& applicationSessionRepository,
        CustomMissionService& customMissionService, Time::ITimeService& timeService, IGame& game);

protected:
    void Update() override { DeferredInitialize(); }
    void OnApplicationQuit() override;

    Time::ITimeService& timeService;
    IGame& game;

private:
    void DeferredInitialize();
    void CleanUp();
    void TryStartApplicationSession();
    void EndActiveSessionsOnQuit();

    IApplicationSessionRepository& applicationSessionRepository;
    CustomMissionService& customMissionService;
    bool intialized = false;
    bool secondFrame = false;
    Platform::Lifetime lifetime;
};

/// Also ends the application session when the system suspends the game, unless that would cost the player work, and
/// starts the next when it resumes.
class MobileLifeTimeManager : public StandardLifeTimeManager {
public:
    MobileLifeTimeManager(Platform::FrameLoop& loop, IApplicationSessionRepository& applicationSessionRepository,
        CustomMissionService& customMissionService, Time::ITimeService& timeService, IGame& game,
        const ScreenRouter& router);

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

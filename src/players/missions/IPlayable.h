#pragma once

#include "platform/Event.h"
#include "players/missions/IReadonlyMission.h"
#include "remote_api/endpoints/SessionEnums.h"

namespace Corvane::Framework {

/// Something that is played once: started, and then ended in one of three ways.
class IPlayable {
public:
    virtual ~IPlayable() = default;

    virtual bool HasStarted() const = 0;
    virtual bool HasEnded() const = 0;
    /// Throws before the start; `Unknown` while running.
    virtual MissionResult Result() const = 0;
    virtual bool IsRunning() const = 0;
    /// Seconds played, pauses left out. Throws before the start.
    virtual float Time() const = 0;

    virtual void Start() = 0;
    virtual void Complete() = 0;
    virtual void Fail() = 0;
    virtual void Abort() = 0;
};

namespace Events {
using Paused = Platform::Event<>;
using Unpaused = Platform::Event<>;
} // namespace Events

class IPausable {
public:
    virtual ~IPausable() = default;

    virtual bool IsPaused() const = 0;
    /// Both throw before the start, and when there is nothing to change.
    virtual void Pause() = 0;
    virtual void Unpause() = 0;

    Events::Paused Paused;
    Events::Unpaused Unpaused;
};

class IStarrable {
public:
    virtual ~IStarrable() = default;

    virtual Framework::Stars Stars() const = 0;
    /// 0 to 3, by the score so far. Throws before the start.
    virtual int AmountOfStars() const = 0;
};

} // namespace Corvane::Framework

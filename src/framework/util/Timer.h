#pragma once

#include "framework/util/FrameDriven.h"

namespace Corvane::Framework::Utilities {

/// Counts seconds down.
class Timer {
public:
    /// Restarts a running timer.
    void Start(float time, bool repeat = false, bool useScaledTime = false);
    void Tick(float deltaTime);

    float Remaining() const { return std::max(remaining, 0.0f); }
    bool Repeat() const { return repeat; }
    bool UseScaledTime() const { return useScaledTime; }

    /// The timer has stopped by then, so a handler may start it again.
    Platform::Event<Timer&> OnTimerDepleted;

private:
    bool repeat = false;
    float time = 0;
    float remaining = 0;
    bool isRunning = false;
    bool useScaledTime = false;
};

class TimerFactory : public FrameDriven<Timer> {
public:
    using FrameDriven::FrameDriven;

private:
    void Advance(Timer& timer, const Platform::FrameTime& frame) override;
};

} // namespace Corvane::Framework::Utilities

/*
 * Counts down by the frame time, scaled or not as `Start` was told, and raises an event once
 * nothing remains.
 */
#include "framework/util/Timer.h"

namespace Corvane::Framework::Utilities {

void Timer::Start(float time, bool repeat, bool useScaledTime)
{
    this->time = time;
    this->repeat = repeat;
    this->useScaledTime = useScaledTime;
    remaining = time;
    isRunning = true;
}

void Timer::Tick(float deltaTime)
{
    if (!isRunning)
        return;
    remaining -= deltaTime;
    if (remaining > 0)
        return;

    isRunning = false;
    OnTimerDepleted.Raise(*this);
    // A handler that called `Start` has set `isRunning` again, and its fresh countdown is left
    // alone.
    if (repeat && !isRunning) {
        // Adding keeps the overshoot: with a time of 1 and 0.25 below zero, the next round lasts
        // 0.75.
        remaining += time;
        isRunning = true;
    }
}

void TimerFactory::Advance(Timer& timer, const Platform::FrameTime& frame)
{
    timer.Tick(timer.UseScaledTime() ? frame.deltaTime : frame.unscaledDeltaTime);
}

} // namespace Corvane::Framework::Utilities

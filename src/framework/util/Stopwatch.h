/*
 * Adds up frame times while not paused; the factory passes on the unscaled frame time, so a
 * changed game speed does not affect the count.
 */
#pragma once

#include "framework/util/FrameDriven.h"

namespace Corvane::Framework::Utilities {

/// Counts real seconds up. It begins paused, and only `Reset` clears it.
class Stopwatch {
public:
    // Goes on from the time already counted: after 2 seconds and a pause it continues at 2.
    void Start() { isPaused = false; }
    void Pause() { isPaused = true; }
    void Unpause() { isPaused = false; }

    // Leaves the stopwatch paused unless `restart` is true.
    void Reset(bool restart = false)
    {
        time = 0;
        isPaused = !restart;
    }

    void Update(float deltaTime)
    {
        if (!isPaused)
            time += deltaTime;
    }

    float Time() const { return time; }
    bool IsPaused() const { return isPaused; }

private:
    float time = 0;
    bool isPaused = true;
};

class StopwatchFactory : public FrameDriven<Stopwatch> {
public:
    using FrameDriven::FrameDriven;

private:
    void Advance(Stopwatch& stopwatch, const Platform::FrameTime& frame) override
    {
        stopwatch.Update(frame.unscaledDeltaTime);
    }
};

} // namespace Corvane::Framework::Utilities

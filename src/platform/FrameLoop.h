#pragma once

#include "platform/Event.h"

#include <cstdint>

namespace Platform {

class Component;
class RoutineRun;

/// The time of the current frame, in seconds.
struct FrameTime {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0; ///< Scaled time since the start.
    double unscaledTime = 0; ///< Real time since the start.
    std::int64_t frameCount = 0;
};

/// Drives the game. It reads no clock: the window steps it sixty times a second, a test as fast as it likes.
///
/// A frame is: `Start` of new components, `Update`, routines, `LateUpdate`, routines that wait for the end of the
/// frame, and last the work put off with `AtEndOfFrame`. An exception ends one callback, is logged, and the frame goes
/// on.
class FrameLoop {
public:
    FrameLoop() = default;
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Step(float seconds);

    const FrameTime& Time() const { return time; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    /// For destroying what may still be on the call stack.
    void AtEndOfFrame(std::function<void()> action);

    /// Tells the components that the system suspends or resumes the application.
    void SetPaused(bool paused);

    /// Asks to quit. At the end of the frame the components are told, `Stopped` is raised, and no frame follows.
    void Quit() { isQuitRequested = true; }
    bool HasStopped() const { return hasStopped; }

    Event<> Stopped;

private:
    friend class Component;
    friend class RoutineHost;

    void ForEachComponent(const std::function<void(Component&)>& call);
    void ResumeRoutines(bool isEndOfFrame);

    FrameTime time;
    float timeScale = 1;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasStopped = false;
    std::vector<std::weak_ptr<Component>> components;
    std::vector<std::weak_ptr<RoutineRun>> routines;
    std::vector<std::function<void()>> endOfFrameActions;
};

} // namespace Platform

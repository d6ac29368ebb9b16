/*
 * Runs the game frame by frame, calling components and routines in fixed passes. The loop holds
 * both weakly, so it keeps none of them alive between calls. Each pass goes through
 * `ForEachLiving`, which confines an exception to the callback that threw it.
 */
#include "platform/FrameLoop.h"

#include "platform/Component.h"
#include "platform/Log.h"

namespace Platform {
namespace {

/// After a stall, game time goes on where it was instead of jumping.
constexpr float LongestScaledFrame = 1.0f / 3;

/// Visits those that exist now; one that is destroyed before its turn is skipped.
template <class T, class Visit>
void ForEachLiving(std::vector<std::weak_ptr<T>>& list, Visit visit)
{
    std::erase_if(list, [](const auto& entry) { return entry.expired(); });
    // The copy keeps the walk valid when a callback adds an entry or starts another pass over the
    // same list. What is added waits for the next pass, and the lock keeps an entry alive during
    // its own call.
    for (const auto& weak : std::vector(list)) {
        if (const auto entry = weak.lock())
            Guarded([&] { visit(*entry); });
    }
}

} // namespace

void FrameLoop::Step(float seconds)
{
    if (hasStopped)
        return;
    time.unscaledDeltaTime = seconds;
    // The cap comes before the scale: a stall of 2 seconds counts as a third of a second at scale
    // 1 and as two thirds at scale 2.
    time.deltaTime = std::min(seconds, LongestScaledFrame) * timeScale;
    time.unscaledTime += time.unscaledDeltaTime;
    time.time += time.deltaTime;
    ++time.frameCount;

    ForEachComponent([](Component& component) {
        // Marked before the call, so a `Start` that throws is not tried again. A disabled
        // component stays unmarked and starts in the first frame that finds it enabled.
        if (component.isEnabled && !std::exchange(component.hasStarted, true))
            component.Start();
    });
    ForEachComponent([](Component& component) {
        if (component.isEnabled && component.hasStarted)
            component.Update();
    });
    ResumeRoutines(false);
    ForEachComponent([](Component& component) {
        if (component.isEnabled && component.hasStarted)
            component.LateUpdate();
    });
    ResumeRoutines(true);
    // The list is emptied first, so work that an action puts off runs at the end of the next
    // frame.
    for (const auto& action : std::exchange(endOfFrameActions, {}))
        Guarded(action);

    if (isQuitRequested) {
        ForEachComponent([](Component& component) { component.OnApplicationQuit(); });
        // Set before the event, so that its handlers already see `HasStopped` and a `Step` from
        // one of them does nothing.
        hasStopped = true;
        Guarded([this] { Stopped.Raise(); });
    }
}

void FrameLoop::AtEndOfFrame(std::function<void()> action)
{
    endOfFrameActions.push_back(std::move(action));
}

void FrameLoop::SetPaused(bool paused)
{
    if (std::exchange(isPaused, paused) != paused)
        ForEachComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void FrameLoop::ForEachComponent(const std::function<void(Component&)>& call)
{
    ForEachLiving(components, call);
}

void FrameLoop::ResumeRoutines(bool isEndOfFrame)
{
    ForEachLiving(routines, [isEndOfFrame](RoutineRun& run) { run.ResumeIfDue(isEndOfFrame); });
}

} // namespace Platform

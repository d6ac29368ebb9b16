/*
 * Drives coroutines over frames. RoutineHost::Start wraps a routine in a RoutineRun, shares it
 * with the frame loop and runs it up to its first wait. A Wait that suspends enters itself and its
 * frame in the run, and ResumeIfDue later asks that Wait whether to go on. An awaited routine
 * shares its caller's run and hands control back to the caller when it finishes.
 */
#include "platform/Routine.h"

namespace Platform {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept
{
    const promise_type& promise = finished.promise();
    if (!promise.caller || promise.run->isStopped)
        return std::noop_coroutine();
    return promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const
{
    RoutineRun* run = caller.promise().run;
    if (run->isStopped)
        return std::noop_coroutine();
    frame.promise().run = run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const
{
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : kind(kind)
    , seconds(seconds)
    , condition(std::move(condition))
{
}

bool Wait::await_suspend(Routine::Frame waiting)
{
    RoutineRun& run = *waiting.promise().run;
    now = &run.time;
    began = run.time;
    // False goes on without a pause. A stopped run suspends even at ThisFrame(), so that Resume
    // gets control back and can destroy the frames.
    if (!run.isStopped && (kind == Kind::None || (kind == Kind::Condition && condition())))
        return false;
    run.innermost = waiting;
    // Only a pointer is kept, so the Wait has to outlive the suspension.
    run.wait = this;
    return true;
}

bool Wait::IsOver(bool isEndOfFrame) const
{
    if (isEndOfFrame)
        return kind == Kind::EndOfFrame;
    // Apart from EndOfFrame, no wait ends in the frame in which it began: Seconds(0) goes on in
    // the next one.
    if (now->frameCount == began.frameCount)
        return false;
    switch (kind) {
    case Kind::Seconds:
        return now->time - began.time >= seconds;
    case Kind::RealSeconds:
        return now->unscaledTime - began.unscaledTime >= seconds;
    case Kind::Condition:
        return condition();
    default:
        return kind == Kind::NextFrame;
    }
}

Wait ThisFrame()
{
    return Wait(Wait::Kind::None);
}

Wait NextFrame()
{
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame()
{
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(double scaledSeconds)
{
    return Wait(Wait::Kind::Seconds, scaledSeconds);
}

Wait RealSeconds(double seconds)
{
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait Until(std::function<bool()> condition)
{
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

bool RoutineHandle::IsRunning() const
{
    const auto living = run.lock();
    return living && !living->isStopped;
}

void RoutineHandle::Stop() const
{
    if (const auto living = run.lock())
        living->Stop();
}

Wait RoutineHandle::operator co_await() const
{
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHost::RoutineHost(FrameLoop& loop)
    : loop(loop)
{
}

RoutineHost::~RoutineHost()
{
    StopAll();
}

RoutineHandle RoutineHost::Start(Routine routine)
{
    std::erase_if(runs, [](const auto& run) { return run->isStopped; });
    const auto run = std::make_shared<RoutineRun>(std::move(routine), loop.Time());
    runs.push_back(run);
    loop.routines.push_back(run);
    run->Resume(); // This may destroy the host.

    // The host may be gone by now, so only locals are used from here on.
    RoutineHandle handle;
    handle.run = run;
    return handle;
}

void RoutineHost::StopAll()
{
    for (const auto& run : std::exchange(runs, {}))
        run->Stop();
}

RoutineRun::RoutineRun(Routine routine, const FrameTime& time)
    : root(std::move(routine))
    , time(time)
    , innermost(root->frame)
{
    // The root gets its run here, an awaited routine in Routine::await_suspend.
    innermost.promise().run = this;
}

void RoutineRun::ResumeIfDue(bool isEndOfFrame)
{
    if (isStopped || isExecuting)
        return;
    bool isDue = false;
    if (!Guarded([&] { isDue = wait->IsOver(isEndOfFrame); }))
        Stop();
    if (isDue && !isStopped)
        Resume();
}

void RoutineRun::Resume()
{
    isExecuting = true;
    innermost.resume();
    isExecuting = false;

    // The failure of an awaited routine is rethrown in its caller, so it gets here only if no
    // routine on the way caught it.
    if (const std::exception_ptr failure = root->frame.promise().failure)
        Log::Exception(failure);
    if (isStopped || root->frame.done())
        Stop();
}

void RoutineRun::Stop()
{
    isStopped = true;
    // A routine that stops itself, or destroys its owner, is still on the stack: it ends at its next wait.
    if (!isExecuting)
        root.reset();
}

} // namespace Platform

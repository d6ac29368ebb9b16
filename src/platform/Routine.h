#pragma once

#include "platform/FrameLoop.h"
#include "platform/Promise.h"

#include <coroutine>

namespace Platform {

/// Work spread over frames: a coroutine that does nothing until a `RoutineHost` starts it or another routine awaits it.
/// It can await `NextFrame()` and its relatives below, a `Routine`, a `RoutineHandle` or a `Promise`.
///
/// Write one as a function that takes its arguments by value, never as a lambda: a lambda's captures are gone after the
/// first wait. Give a temporary that owns something a name before awaiting with it; g++ 12 may destroy it twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept
        : frame(std::exchange(other.frame, {}))
    {
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    // Awaited, it runs as a part of its caller, which also gets its exception.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame)
        : frame(frame)
    {
    }

    Frame frame;
};

/// A pause in a routine. Awaiting it gives the time of the frame in which the routine goes on.
class [[nodiscard]] Wait {
public:
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {});

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame waiting);
    FrameTime await_resume() const { return *now; }

private:
    friend class RoutineRun;

    bool IsOver(bool isEndOfFrame) const;

    Kind kind;
    double seconds;
    std::function<bool()> condition;
    FrameTime began;
    const FrameTime* now = nullptr;
};

/// Does not wait; only gives the current frame's time.
Wait ThisFrame();
Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(double scaledSeconds);
Wait RealSeconds(double seconds);
/// Asks now, and then once a frame.
Wait Until(std::function<bool()> condition);

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;

    Wait operator co_await() const;

private:
    friend class RoutineHost;

    std::weak_ptr<RoutineRun> run;
};

/// Runs routines for its owner and ends them with it. Declare it after the members they use.
class RoutineHost {
public:
    explicit RoutineHost(FrameLoop& loop);
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost();

    /// Runs the first step inside this call. An exception ends the routine and is logged.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    FrameLoop& loop;
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

/// The frame loop's side of a started routine and the routines it awaits.
class RoutineRun {
public:
    RoutineRun(Routine routine, const FrameTime& time);

    void ResumeIfDue(bool isEndOfFrame);

private:
    friend class Routine;
    friend class RoutineHandle;
    friend class RoutineHost;
    friend class Wait;

    void Resume();
    void Stop();

    std::optional<Routine> root;
    const FrameTime& time;
    Routine::Frame innermost;
    const Wait* wait = nullptr;
    bool isExecuting = false;
    bool isStopped = false;
};

/// Awaiting a promise gives its value, or throws its failure, in the first frame in which it is settled.
template <class T>
auto operator co_await(Promise<T> promise)
{
    struct PromiseWait : Wait {
        explicit PromiseWait(const Promise<T>& promise)
            : Wait(Until([promise] { return !promise.IsPending(); }))
            , promise(promise)
        {
        }
        T await_resume() const { return promise.Result(); }

        Promise<T> promise;
    };
    return PromiseWait(promise);
}

} // namespace Platform

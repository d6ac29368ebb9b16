/*
 * Carries a play from its start through pauses to one of three ends, and keeps session, stopwatch
 * and event bus in step. Each transition first checks that it is allowed and throws the level's
 * exception if not; then it changes the state, and only then informs others. Start opens the
 * subscriptions and End clears them, so a play listens only in between. Plays must be owned by a
 * shared_ptr, because the transitions call shared_from_this.
 */
#pragma once

#include "framework/events/EventAggregator.h"
#include "framework/util/Stopwatch.h"
#include "players/sessions/SessionOwner.h"
#include "remote_api/endpoints/SessionEnums.h"

namespace Corvane::Framework {

/// What a mission and an objective in play share: the play state is that of their session, which is saved at every
/// step. `Level` names the `Interface`, the `Session`, the messages for the bus, and the `Exception` with its texts.
template <class Level>
class Play : public SessionOwner<typename Level::Interface, typename Level::Session> {
public:
    bool HasStarted() const override { return this->session->HasStarted(); }
    bool HasEnded() const override { return this->session->HasEnded(); }
    bool IsRunning() const override { return this->session->IsRunning(); }
    bool IsPaused() const override { return isPaused; }

    MissionResult Result() const override
    {
        Require(HasStarted(), Level::NoResult);
        return this->session->Result();
    }

    float Time() const override
    {
        Require(HasStarted(), Level::NoTime);
        return stopwatch->Time();
    }

    Guid SessionId() const override { return StartedSession().Id(); }

    void Start() override
    {
        Require(!HasStarted(), Level::AlreadyStarted);
        // A subscriber may drop the last outside pointer during the messages below; this one keeps
        // the object alive until the method returns.
        const auto keepAlive = this->shared_from_this();
        // Subscribing comes first, so that events published by the steps below already reach this
        // play.
        SubscribeToDomainEvents(subscriptions);
        this->session->Start();
        this->StoreSessionOfStep();
        stopwatch->Start();
        // Published last, so that subscribers find a started and stored session and a clock that
        // runs.
        EventAggregator::Publish(typename Level::Started(*this));
    }

    void Complete() override { End<typename Level::Completed>(MissionResult::Completed); }
    void Fail() override { End<typename Level::Failed>(MissionResult::Failed); }
    void Abort() override { End<typename Level::Aborted>(MissionResult::Aborted); }

    void Pause() override
    {
        Require(HasStarted(), Level::NoPause);
        Require(!isPaused, Level::AlreadyPaused);
        SetPaused(true);
    }

    void Unpause() override
    {
        Require(HasStarted(), Level::NoUnpause);
        Require(isPaused, Level::NotPaused);
        SetPaused(false);
    }

    void UpdateRepository() override { this->StoreSession(); }

protected:
    using Session = typename Level::Session;

    Play(IRepository<Session>& repository, Session session, std::shared_ptr<Utilities::Stopwatch> stopwatch)
        : Play::SessionOwner(repository, std::move(session))
        , stopwatch(std::move(stopwatch))
    {
    }

    // Throws the exception type of the level, so the same check gives an ObjectiveException or a
    // MissionException.
    static void Require(bool condition, const char* message)
    {
        if (!condition)
            throw typename Level::Exception(message);
    }

    // The guarded way to the session for values that make sense only after the start.
    const Session& StartedSession() const
    {
        Require(HasStarted(), "Cannot return session id when session not started.");
        return *this->session;
    }

private:
    /// Adds the subscriptions that last from the start to the end.
    virtual void SubscribeToDomainEvents(Platform::EventHandles& whileRunning) = 0;
    // A hook for derived classes, called once the flag, the clock and the signals have been dealt
    // with. It does nothing unless overridden.
    virtual void OnPauseChanged(bool /*isPaused*/) {}

    // The common path of Complete, Fail and Abort, which differ in the result stored and the
    // message published. A play ends once: a second call throws, whichever of the three it comes
    // from.
    template <class Message>
    void End(MissionResult result)
    {
        Require(HasStarted(), Level::NotStarted);
        Require(!HasEnded(), Level::AlreadyEnded);
        const auto keepAlive = this->shared_from_this();
        // Stopping the clock first keeps the work below out of the play's time.
        stopwatch->Pause();
        this->session->End(result, SessionEndType::Standard);
        this->StoreSessionOfStep();
        // Cleared before the message goes out, so the play does not react to its own end through
        // these subscriptions.
        subscriptions.Clear();
        EventAggregator::Publish(Message(*this));
    }

    void SetPaused(bool paused)
    {
        const auto keepAlive = this->shared_from_this();
        isPaused = paused;
        // Neither Unpause nor End rules out a play that ended while paused. Unpausing it later
        // sets `paused` to false, but HasEnded() is true, so the clock is held and the final time
        // does not grow.
        if (paused || HasEnded())
            stopwatch->Pause();
        else
            stopwatch->Unpause();
        (paused ? this->Paused : this->Unpaused).Raise();
        OnPauseChanged(paused);
    }

    std::shared_ptr<Utilities::Stopwatch> stopwatch;
    // Lives here and not in the session, so it is not part of what is stored. End leaves it as it
    // is.
    bool isPaused = false;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework

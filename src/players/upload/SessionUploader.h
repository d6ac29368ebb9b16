#pragma once

#include "framework/mapper/KeepRefusedChanges.h"
#include "platform/Container.h"
#include "players/sessions/ISessionRepository.h"
#include "remote_api/ApiExceptions.h"
#include "remote_api/endpoints/Sessions.h"

namespace Corvane::Framework {

/// What the uploaders of all four levels do with a request: mark what the backend accepted, and keep failures from the
/// game.
template <class Session>
class SessionUploader : public Platform::ITickable {
protected:
    SessionUploader(
        ISessionRepository<Session>& repository, const Time::ITimeService& timeService, const Platform::FrameLoop& loop)
        : repository(repository)
        , timeService(timeService)
        , frame(loop.Time())
    {
    }

    /// Makes the request at once, under the token if it needs one. `isSynching` holds until it is answered.
    void Upload(std::vector<Session> sessions, std::function<API::DocumentPromise()> request,
        const std::optional<QString>& token = {})
    {
        std::vector<Sent> sent;
        for (Session& session : sessions)
            sent.push_back({session, session.State()->revision, timeService.GetDateTime(Time::TimeFormat::UTC)});

        isSynching = true;
        const auto isTaken = std::make_shared<bool>(false);
        Platform::Promise<>::Resolved()
            .For(lifetime)
            .Then(std::move(request))
            .Then([this, sent, isTaken](const auto&) {
                *isTaken = true;
                std::vector<Session> delivered;
                for (const Sent& one : sent) {
                    MarkSynchronised(one);
                    // What changed while it was under way is still to be sent.
                    if (one.session.State()->IsSynchronised())
                        delivered.push_back(one.session);
                }
                OnDelivered(delivered);
            })
            .template Catch<HttpClientErrorException>([this, sessions, token](const auto& refusal) {
                // Nothing refused is sent, so it fails as a backend that is down does, and waits as long. The
                // backend may ask for that itself.
                if (IsRefusalOfToken(refusal.ErrorCode()) && token)
                    OnTokenRefused(*token);
                else
                    OnRefused(sessions, refusal.ErrorCode());
                throw;
            })
            .template Catch<NoConnectivityException>([](const auto&) {})
            .Finally([this, sessions, isTaken] {
                isSynching = false;
                pauseAfterFailure =
                    *isTaken ? 0 : std::clamp(2 * pauseAfterFailure, FirstPauseAfterFailure, LongestPauseAfterFailure);
                if (!*isTaken)
                    OnFailed(sessions);
                OnAnswered();
            })
            .Done();
    }

    static bool IsRefusalOfToken(HttpClientErrorCode code)
    {
        return code == HttpClientErrorCode::Unauthorized || code == HttpClientErrorCode::Forbidden;
    }

    /// The backend took them: they wait for no token.
    virtual void OnDelivered(const std::vector<Session>&) {}
    /// Refused for what they hold, not for the token.
    virtual void OnRefused(const std::vector<Session>&, HttpClientErrorCode) {}
    virtual void OnTokenRefused(const QString&) {}
    /// Not taken: no network, no answer in time, no sense in it, or a refusal.
    virtual void OnFailed(const std::vector<Session>&) {}
    virtual void OnAnswered() {}

    // After a failure the next try waits, twice as long each time, so that a backend that is down is not pressed, yet
    // one that is back is soon reached.
    static constexpr float FirstPauseAfterFailure = 2;
    static constexpr float LongestPauseAfterFailure = 30;

    ISessionRepository<Session>& repository;
    const Time::ITimeService& timeService;
    const Platform::FrameTime& frame;
    bool isSynching = false;
    /// Seconds; 0 while the last upload was taken.
    float pauseAfterFailure = 0;

private:
    struct Sent {
        Session session;
        int revision;
        DateTime at;
    };

    void MarkSynchronised(Sent sent)
    {
        // The clock stands still within a frame. A change just after the request has its time, yet must stay due.
        if (sent.session.State()->revision != sent.revision && sent.session.ModifiedAt() <= sent.at)
            sent.at = sent.session.ModifiedAt() - TimeSpan(1);
        sent.session.Synchronised(sent.at);
        // A stamp that the disk refuses waits in memory, so that a full disk does not send the session again.
        SaveStepOfPlay([&] { repository.InsertOrUpdate(sent.session); });
    }

    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework

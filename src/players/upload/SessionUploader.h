#pragma once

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

    /// Makes the request at once. `isSynching` holds until it is answered.
    void Upload(std::vector<Session> sessions, std::function<API::DocumentPromise()> request)
    {
        std::vector<Sent> sent;
        for (Session& session : sessions)
            sent.push_back({session, session.State()->revision, timeService.GetDateTime(Time::TimeFormat::UTC)});

        isSynching = true;
        Platform::Promise<>::Resolved()
            .For(lifetime)
            .Then(std::move(request))
            .Then([this, sent](const auto&) {
                for (const Sent& one : sent)
                    MarkSynchronised(one);
            })
            .template Catch<HttpClientErrorException>([this, sessions](const auto& refusal) {
                OnRefused(sessions, refusal.ErrorCode());
                throw;
            })
            .template Catch<NoConnectivityException>([](const auto&) {})
            .Finally([this] {
                isSynching = false;
                OnAnswered();
            })
            .Done();
    }

    virtual void OnRefused(const std::vector<Session>&, HttpClientErrorCode) {}
    virtual void OnAnswered() {}

    ISessionRepository<Session>& repository;
    const Time::ITimeService& timeService;
    const Platform::FrameTime& frame;
    bool isSynching = false;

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
        repository.InsertOrUpdate(sent.session);
    }

    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework

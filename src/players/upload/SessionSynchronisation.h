#pragma once

#include "players/upload/SessionUploader.h"
#include "players/upload/UploadRecords.h"

namespace Corvane::Framework {

/// Uploads the sessions of one level singly: at their start and end, while they change, and those that earlier runs
/// left behind. A session waits until the backend knows its parent.
template <class Session>
class SessionSynchronisation : public SessionUploader<Session> {
public:
    static constexpr float MinimalTimeBetweenSynchronise = 1;
    static constexpr std::chrono::seconds MinimalTimeBetweenOneSession{5};

    void Tick() override;
    virtual void Sync(const Session& session) = 0;

protected:
    /// The application's sessions need no token.
    SessionSynchronisation(ISessionRepository<Session>& repository, const Time::ITimeService& timeService,
        const Platform::FrameLoop& loop, UploadTokens* tokens = nullptr, WaitingUploads* waiting = nullptr);

    void OnStarted(const Guid& sessionId);
    void OnEnded(const Guid& sessionId);
    /// Takes up again what was left unsent for want of a token, which a new login may bring.
    void RereadBacklog();
    /// Sends the session on behalf of a player, or sets it aside until a login brings a token.
    void SyncWithToken(const Session& session, const auto& api);

    Platform::EventHandles subscriptions;

private:
    virtual bool IsOnHold() const { return false; }
    /// Whether a running session says enough to be sent.
    virtual bool IsWorthSending(const Session&) const { return true; }

    void OnFailed(const std::vector<Session>& sessions) override;
    void OnDelivered(const std::vector<Session>& sessions) override;
    void OnTokenRefused(const QString& token) override;
    void OnApplicationInitialized();
    void SyncFirstDue();
    void SyncFirstOfBacklog();

    UploadTokens* tokens = nullptr;
    WaitingUploads* waiting = nullptr;
    float timeBeforeNextSync = 0;
    std::vector<Session> watchList;
    std::vector<Session> outOfSyncSessions;
};

extern template class SessionSynchronisation<ApplicationSession>;
extern template class SessionSynchronisation<PlayerSession>;
extern template class SessionSynchronisation<MissionSession>;

class ApplicationSessionSynchronisation : public SessionSynchronisation<ApplicationSession> {
public:
    ApplicationSessionSynchronisation(IApplicationSessionRepository& applicationSessionRepository,
        const Time::ITimeService& timeService, const API::Endpoint::ApplicationSessions& api,
        const Platform::FrameLoop& loop);

    void Sync(const ApplicationSession& session) override;

private:
    const API::Endpoint::ApplicationSessions& api;
};

class PlayerSessionSynchronisation : public SessionSynchronisation<PlayerSession> {
public:
    PlayerSessionSynchronisation(const IGame& game, IPlayerSessionRepository& repository,
        const Time::ITimeService& timeService, const API::Endpoint::PlayerSessions& api, UploadTokens& tokens,
        WaitingUploads& waiting, const Platform::FrameLoop& loop);

    void Sync(const PlayerSession& session) override;

private:
    bool IsOnHold() const override;
    bool IsWorthSending(const PlayerSession& session) const override { return !session.PlayerGroupId().isNull(); }

    const IGame& game;
    const API::Endpoint::PlayerSessions& api;
};

class MissionSessionSynchronisation : public SessionSynchronisation<MissionSession> {
public:
    MissionSessionSynchronisation(const IGame& game, IMissionSessionRepository& repository,
        const Time::ITimeService& timeService, const API::Endpoint::MissionSessions& api, UploadTokens& tokens,
        WaitingUploads& waiting, const Platform::FrameLoop& loop);

    void Sync(const MissionSession& session) override;

private:
    bool IsOnHold() const override;

    const IGame& game;
    const API::Endpoint::MissionSessions& api;
};

} // namespace Corvane::Framework

#pragma once

#include "players/upload/SessionUploader.h"
#include "players/upload/UploadRecords.h"

#include <QSet>

namespace Corvane::Framework {

/// Uploads objective sessions in batches. While a mission is loaded it waits for a full one.
class ObjectiveSessionSynchronisation : public SessionUploader<ObjectiveSession> {
public:
    static constexpr float MinimalTimeBetweenSynchronise = 5;
    static constexpr std::size_t maxObjectiveInBuk = 10;

    ObjectiveSessionSynchronisation(const IGame& game, IObjectiveSessionRepository& repository,
        const Time::ITimeService& timeService, const API::Endpoint::ObjectiveSessions& api, UploadTokens& tokens,
        WaitingUploads& waiting, const Platform::FrameLoop& loop);

    void Tick() override;
    /// Sends one batch: the first of these that can be sent, and those that go with the same token.
    void SyncMultiple(const std::vector<ObjectiveSession>& objectiveSessions);

private:
    void OnDelivered(const std::vector<ObjectiveSession>& batch) override;
    void OnRefused(const std::vector<ObjectiveSession>& batch, HttpClientErrorCode code) override;
    void OnTokenRefused(const QString& token) override { tokens.Refuse(token); }
    void OnAnswered() override { timeAfterLastSync = 0; }

    const IGame& game;
    const API::Endpoint::ObjectiveSessions& api;
    UploadTokens& tokens;
    WaitingUploads& waiting;
    float timeAfterLastSync = 0;
    /// Left for the next run, so that they do not head every batch of this one.
    QSet<Guid> refused;
};

} // namespace Corvane::Framework

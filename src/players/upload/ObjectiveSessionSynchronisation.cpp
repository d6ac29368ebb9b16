/*
 * Gathers unsent objective sessions from the repository and uploads up to ten of them in one
 * request under one token. Tick decides when to send, SyncMultiple picks the batch, and the base
 * class's Upload reports back through OnDelivered, OnRefused and OnAnswered. A session left out of
 * a batch is not marked as sent, so a later Tick can pick it up.
 */
#include "players/upload/ObjectiveSessionSynchronisation.h"

#include "players/IGame.h"

namespace Corvane::Framework {

ObjectiveSessionSynchronisation::ObjectiveSessionSynchronisation(const IGame& game,
    IObjectiveSessionRepository& repository, const Time::ITimeService& timeService,
    const API::Endpoint::ObjectiveSessions& api, UploadTokens& tokens, WaitingUploads& waiting,
    const Platform::FrameLoop& loop)
    : SessionUploader(repository, timeService, loop)
    , game(game)
    , api(api)
    , tokens(tokens)
    , waiting(waiting)
{
}

void ObjectiveSessionSynchronisation::Tick()
{
    if (isSynching)
        return;
    timeAfterLastSync += frame.deltaTime;
    // The longer wait wins. Failures in a row set pauses of 2, 4, 8, 16 and 30 seconds, so this
    // waits 5, 5, 8, 16 and 30, counted from the last answer.
    const float pause = std::max(MinimalTimeBetweenSynchronise, pauseAfterFailure);
    if (timeAfterLastSync <= pause || !timeService.IsInitialized())
        return;

    std::vector<ObjectiveSession> unsent = repository.GetUnsynchronizedSessions();
    std::erase_if(unsent, [this](const ObjectiveSession& session) { return refused.contains(session.Id()); });
    if (!game.IsMissionLoaded() || unsent.size() >= maxObjectiveInBuk)
        SyncMultiple(unsent);
}

void ObjectiveSessionSynchronisation::SyncMultiple(const std::vector<ObjectiveSession>& objectiveSessions)
{
    if (isSynching)
        return;

    std::optional<QString> batchToken;
    std::vector<ObjectiveSession> batch;
    std::vector<API::ObjectiveSessionDTO> records;
    for (const ObjectiveSession& session : objectiveSessions) {
        if (!session.HasStarted() || !session.CanBeSynchronized())
            continue;
        const auto token = tokens.GetToken(session);
        if (!token)
            waiting.SetAside(OwnerOf(session), session.Id());
        // The first session with a token fixes the token of the batch. One with another token is
        // skipped here and can head a later batch.
        if (!token || (batchToken && token != batchToken))
            continue;
        batchToken = token;
        batch.push_back(session);
        records.push_back(ToWire(session));
        if (batch.size() == maxObjectiveInBuk)
            break;
    }
    // The request borrows local variables, so Upload has to call it before this method returns.
    if (batchToken)
        Upload(
            batch, [&] { return api.PutMultiple(*batchToken, records); }, batchToken);
}

void ObjectiveSessionSynchronisation::OnDelivered(const std::vector<ObjectiveSession>& batch)
{
    for (const ObjectiveSession& session : batch)
        waiting.Delivered(session.Id());
}

void ObjectiveSessionSynchronisation::OnRefused(const std::vector<ObjectiveSession>& batch, HttpClientErrorCode code)
{
    const bool mayPassLater =
        code == HttpClientErrorCode::RequestTimeOut || code == HttpClientErrorCode::TooManyRequests;
    // These sessions stay eligible, and Tick offers them again once the pause is over.
    if (mayPassLater)
        return;
    // They are not sent yet, however much else goes up meanwhile.
    for (const ObjectiveSession& session : batch) {
        refused.insert(session.Id());
        waiting.SetAside(OwnerOf(session), session.Id());
    }
}

} // namespace Corvane::Framework

/*
 * Times the clean-up of the play log at start-up, once for a log that was never uploaded and once
 * for one that was uploaded completely. StorePlays writes the sessions to a temporary folder and
 * closes its connection. StartUpCleanUp then opens the folder again with a new context, so the
 * sessions have to come from the file, and times three calls on the repository.
 */
#include "framework/database/Connection.h"
#include "framework/time/LocalTimeService.h"
#include "players/sessions/SessionRepository.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Corvane::Framework;

namespace {

constexpr int ObjectivesPerPlay = 10;

// Builds a session that started and ended at the same moment. The callback fills in the ids that
// only this type of record has, before the record is added to its set.
template <class Record>
std::shared_ptr<Record> AddEndedSession(GameContext& context, bool isUploaded, const auto& linkToParent)
{
    const auto session = std::make_shared<Record>();
    session->id = Guid::createUuid();
    session->modifiedAt = DateTime();
    session->startedAt = session->endedAt = session->modifiedAt;
    session->sessionEndType = SessionEndType::Standard;
    // Left unset otherwise, which is what sets the two variants of the benchmark apart.
    if (isUploaded)
        session->synchronisedAt = session->modifiedAt;
    linkToParent(*session);
    context.Set<Record>().Add(session);
    return session;
}

/// Each play has a run and a login of its own.
void StorePlays(const QString& folder, std::int64_t plays, bool isUploaded)
{
    const auto connection = Connection::InFolder(folder);
    GameContext context(*connection);
    connection->Open();
    // One play makes 13 records: a run, a login, the play and ten objectives. So 500 plays store
    // 6,500 records and 2000 plays store 26,000.
    for (std::int64_t i = 0; i < plays; ++i) {
        const auto run = AddEndedSession<ApplicationSessionState>(context, isUploaded, [](auto&) {});
        const auto login = AddEndedSession<PlayerSessionState>(context, isUploaded, [&](auto& session) {
            session.applicationSessionId = run->id;
            session.playerGroupId = Guid::createUuid();
        });
        const auto play = AddEndedSession<MissionSessionState>(context, isUploaded, [&](auto& session) {
            session.playerSessionId = login->id;
            session.missionId = Guid::createUuid();
        });
        for (int objective = 0; objective < ObjectivesPerPlay; ++objective) {
            AddEndedSession<ObjectiveSessionState>(
                context, isUploaded, [&](auto& session) { session.missionSessionId = play->id; });
        }
    }
    // One save writes the whole log.
    context.SaveChanges();
    connection->Close();
}

/// Without uploads the whole log stays; with them all of it is read and deleted.
void StartUpCleanUp(benchmark::State& state, bool isUploaded)
{
    // Declared ahead of the connection, so that the folder is removed after the connection is
    // gone.
    const QTemporaryDir folder;
    StorePlays(folder.path(), state.range(), isUploaded);

    const Platform::SystemClock clock;
    const Time::LocalTimeService time(clock);
    const auto connection = Connection::InFolder(folder.path());
    GameContext context(*connection);
    connection->Open();
    ApplicationSessionRepository log(context, time);

    for (auto _ : state) {
        log.DeleteInvalidSessions();
        log.DeleteFullySynchronizedSessions();
        log.CloseAllSessions();
    }
}

/// A second pass would find its work done.
void OncePerSize(benchmark::internal::Benchmark* run)
{
    run->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(StartUpCleanUp, NothingUploaded, false)->Apply(OncePerSize);
BENCHMARK_CAPTURE(StartUpCleanUp, AllUploaded, true)->Apply(OncePerSize);

} // namespace

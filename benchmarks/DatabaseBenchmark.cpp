/*
 * Times the database mapper on a log of plays and rounds in a temporary folder. One benchmark
 * saves a single changed round through the mapper and then runs a prepared SQLite statement on the
 * same file, reporting both medians and their ratio. The other opens the stored log with a new
 * connection and context in each pass. PlayLog fills the file before the timing starts, and the
 * record types describe their own columns to the mapper.
 */
#include "framework/database/Connection.h"
#include "framework/mapper/DocumentContext.h"
#include "platform/json/JsonForm.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace Corvane::Framework;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int RoundsPerPlay = 9;

// The columns that both tables share. The one entry in customData gives each record a nested value
// to store, not just plain columns.
struct Logged : IState {
    Guid id = Guid::createUuid();
    int serialNumber = 0;
    int score = 0;
    DateTime modifiedAt;
    std::optional<DateTime> synchronisedAt;
    Platform::OrderedMap<QString, int> customData{{"budget", 1000}};

    static void Describe(Platform::Record<Logged>& record)
    {
        record.Field("Id", &Logged::id, PrimaryKeyAttribute())
            .Field("SerialNumber", &Logged::serialNumber, IndexAttribute())
            .Field("Score", &Logged::score)
            .Field("ModifiedAt", &Logged::modifiedAt)
            .Field("SynchronisedAt", &Logged::synchronisedAt)
            .Field("CustomData", &Logged::customData);
    }
};

// Play and Round refer to each other, so one of them has to be declared ahead.
struct Round;

struct Play : Logged {
    std::vector<std::shared_ptr<Round>> rounds;

    static void Describe(Platform::Record<Play>& record);
};

struct Round : Logged {
    Guid playId;
    // Weak, because the play already owns its rounds through shared pointers: a shared pointer
    // back would make a cycle that is never freed.
    std::weak_ptr<Play> play;

    static void Describe(Platform::Record<Round>& record)
    {
        record.Mark(TableAttribute{"Rounds"}).Inherit<Logged>();
        record.Field("PlayId", &Round::playId, ForeignKeyAttribute{"Plays"})
            .Field("Play", &Round::play, NavigationPropertyAttribute());
    }
};

// Stands after Round, which is still incomplete where Play is defined.
void Play::Describe(Platform::Record<Play>& record)
{
    record.Mark(TableAttribute{"Plays"}).Inherit<Logged>();
    record.Field("Rounds", &Play::rounds, NavigationPropertyAttribute());
}

struct LogContext : DocumentContext {
    explicit LogContext(IConnection& connection)
        : DocumentContext(connection)
    {
        // The member initialisers below run before this body, so both sets exist by the time the
        // construction is finished and the connection opens.
        FinishConstruction();
        connection.Open();
    }

    DbSet<Play> plays = Set<Play>();
    DbSet<Round> rounds = Set<Round>();
};

/// A play log in a temporary folder, and a context that tracks all of it.
struct PlayLog {
    explicit PlayLog(std::int64_t playCount)
    {
        // With 20 plays this makes 180 rounds, 200 records in all; with 2000 plays it makes 18,000
        // rounds, 20,000 records in all.
        for (int i = 0; i < playCount; ++i) {
            const auto play = context.plays.Create();
            for (int round = 0; round < RoundsPerPlay; ++round)
                play->rounds.emplace_back(context.rounds.Create())->playId = play->id;
            context.plays.Add(play);
        }
        context.SaveChanges();
    }

    // The order of these members matters: the connection needs the folder's path and the context
    // needs the connection. They are destroyed in reverse, so the folder goes last.
    QTemporaryDir folder;
    std::shared_ptr<Connection> connection = Connection::InFolder(folder.path());
    LogContext context{*connection};
};

/// One prepared update of one column by key, on the same file and as durable as the mapper's.
class BareUpdate {
public:
    BareUpdate(const QString& path, const Guid& key)
    {
        sqlite3_open(qPrintable(path), &database);
        sqlite3_exec(database, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(database, "UPDATE Rounds SET Score = Score + 1 WHERE Id = ?", -1, &update, nullptr);
        // The bytes are a temporary that is gone after this statement, so SQLite is told to take
        // its own copy.
        sqlite3_bind_blob(update, 1, key.toRfc4122().constData(), sizeof key, SQLITE_TRANSIENT);
    }

    ~BareUpdate()
    {
        sqlite3_finalize(update);
        sqlite3_close(database);
    }

    void Run()
    {
        // No transaction is opened, so each step commits by itself. A key that matches no row
        // would also finish with SQLITE_DONE, which is why the count of changed rows is checked
        // too.
        if (sqlite3_step(update) != SQLITE_DONE || sqlite3_changes(database) != 1)
            throw Platform::Error(sqlite3_errmsg(database));
        // Readies the statement for the next run; the bound key survives a reset.
        sqlite3_reset(update);
    }

private:
    sqlite3* database = nullptr;
    sqlite3_stmt* update = nullptr;
};

double MicrosecondsOf(const std::function<void()>& action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Takes a copy, so the caller's order is kept. The list must not be empty. For an even count it is
// the upper of the two middle values: of 1000 times, the one at index 500.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two take turns, so that a busy disk slows both. The aim is a ratio of at most 2.
void SaveOneChangedRecord(benchmark::State& state)
{
    PlayLog log(state.range());
    const auto rounds = log.context.rounds.All();
    BareUpdate bare(Platform::Database::PathIn(log.folder.path()), rounds.front()->id);
    // The score goes up each time, so there is a real change to write. The mapper changes the last
    // round and the bare update the first, so they write different rows.
    const auto save = [&] {
        ++rounds.back()->score;
        log.context.rounds.Update(rounds.back());
        log.context.SaveChanges();
    };

    std::vector<double> mapperTimes;
    std::vector<double> bareTimes;
    for ([[maybe_unused]] auto iteration : state) {
        mapperTimes.push_back(MicrosecondsOf(save));
        bareTimes.push_back(MicrosecondsOf([&] { bare.Run(); }));
    }
    state.counters["mapper_us"] = Median(mapperTimes);
    state.counters["bare_us"] = Median(bareTimes);
    // The benchmark's own time covers both updates together; these counters tell them apart.
    state.counters["ratio"] = Median(mapperTimes) / Median(bareTimes);
}

void LoadThePlayLog(benchmark::State& state)
{
    const PlayLog log(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        // A new context has nothing loaded yet, so opening the file counts towards the time as
        // well.
        const auto connection = Connection::InFolder(log.folder.path());
        LogContext(*connection).plays.Load();
    }
}

} // namespace

BENCHMARK(SaveOneChangedRecord)->Arg(20)->Arg(2000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadThePlayLog)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

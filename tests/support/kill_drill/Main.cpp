// Kills the real game at random moments of its storage work, and checks the start that follows each kill:
//
//     kill_drill [--kills N] [--seed N] [--full-disk] [--damages KIND,...]
//
// The moments are in a first start, a migration, saving a draft, finishing a mission, publishing to a backend of its
// own, and the repair of a database that the drill has damaged. The damages are of the kinds that --damages names, all
// of them unless it is given: "bytes" changes a run of bytes or bytes scattered over the file, as far as SQLite's check
// sees it; "schema" one letter of a column's name in a table's definition, which the check passes; "count", "page-size"
// and "encoding" the header's count of pages, page size or text encoding; "version" makes the version file one that
// does not parse, and "preferences" changes one character of the stored preferences. Each step runs in a child process
// of this program, which prints "begin" where the work that may be killed starts, and a line "saved ..." as soon as the
// game has reported something saved. After every kill another child runs SQLite's integrity check, starts the game on
// the same data folder, and finds there all that was reported saved. After a repair, what its notice says was lost may
// be missing, and so may what the damage changed in its own table; from then on the drill expects what that start
// found. The notice comes again at each start until "Play on" has been pressed. With --full-disk the disk of each step
// fills and empties at random; a step that the disk stops counts as a kill, and the check runs with room on the disk.

#include "Drill.h"

#include "platform/Log.h"
#include "platform/quick/Stage.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <csignal>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sys/stat.h>
#include <thread>

/// Qt Quick leaks at exit.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// What a step may take before it counts as hung.
constexpr std::chrono::seconds Limit(600);

const QStringList Steps{"start", "migrate", "draft", "finish", "publish", "repair"};

const QStringList Damages{"bytes", "schema", "count", "page-size", "encoding", "version", "preferences"};

/// The damages that leave the database file itself as SQLite reads it, after which a start need not tell of a repair.
bool SparesTheFile(const QString& kind)
{
    return kind == "version" || kind == "preferences";
}

struct Run {
    QStringList reported;
    bool killed = false;
    bool succeeded = false;
    bool hung = false;
    Seconds busy{}; ///< From "begin" to the end.
    Seconds storing{}; ///< From "begin" to "stored", where a start reports its database ready.
    std::optional<Seconds> replaced; ///< From "begin" to when the database file was put in place, if it was.
};

/// A damage of the database, and what the check after its repair holds the next start to.
struct Damage {
    QByteArray bytes;
    QStringList struck; ///< The tables and indexes that had a page changed.
    QString notice; ///< Whether the notice of the repair is due at the next start: "shown", "gone" or "either".
    QString told; ///< What the notice said, where the repair's own run showed it.
    QString kind;
};

/// The rows that a statement gives on a file that is only read, each column as text; nullopt where it fails.
std::optional<std::vector<QStringList>> Ask(const QString& database, const char* sql)
{
    sqlite3* connection = nullptr;
    std::optional<std::vector<QStringList>> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(qUtf8Printable(database), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK) {
        rows.emplace();
        int status = SQLITE_OK;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList& row = rows->emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        }
        if (status != SQLITE_DONE)
            rows.reset();
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return rows;
}

/// Runs a statement that changes the file, as a game would; false where it fails.
bool Change(const QString& database, const QString& sql)
{
    sqlite3* connection = nullptr;
    const bool isDone =
        sqlite3_open_v2(qUtf8Printable(database), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(connection, qUtf8Printable(sql), nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_changes(connection) > 0;
    sqlite3_close(connection);
    return isDone;
}

std::uint32_t NumberAt(const QByteArray& bytes, int at)
{
    return std::uint32_t(static_cast<uchar>(bytes[at])) << 24 | static_cast<uchar>(bytes[at + 1]) << 16
        | static_cast<uchar>(bytes[at + 2]) << 8 | static_cast<uchar>(bytes[at + 3]);
}

/// The backend that publications go to, for as long as the drill lasts.
class Backend {
public:
    explicit Backend(const QString& settingsFile)
    {
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QCoreApplication::applicationDirPath() + "/test_backend", {});
        QByteArray settings;
        while (process.waitForReadyRead(settings.isEmpty() ? 10'000 : 300))
            settings += process.readAllStandardOutput();
        if (settings.isEmpty())
            throw std::runtime_error("the backend did not start");
        QFile file(settingsFile);
        file.open(QIODevice::WriteOnly);
        file.write(settings);
    }

    ~Backend()
    {
        process.kill();
        process.waitForFinished();
    }

private:
    QProcess process;
};

class KillDrill {
public:
    KillDrill(unsigned seed, bool fillsDisk, QStringList damages)
        : random(seed)
        , fillsDisk(fillsDisk)
        , damages(std::move(damages))
    {
        QDir().mkpath(folder);
    }

    /// Times each step once, and then kills one chosen at random that many times.
    bool Kill(int kills)
    {
        std::map<QString, Seconds> durations;
        for (const QString& step : Steps) {
            const Run run = Perform(step, std::nullopt);
            // A start is killed mostly while it copies or migrates, and sometimes while it enters.
            const Seconds window = run.storing > Seconds() ? run.storing * 1.5 : run.busy * 1.1;
            std::cout << qUtf8Printable(step) << " takes " << run.busy.count() << " s, kills within " << window.count()
                      << " s"
                      << (run.replaced ? ", puts its file in place at " + std::to_string(run.replaced->count()) + " s"
                                       : "")
                      << std::endl;
            if (!(run.succeeded || run.killed) || !Check())
                return false;
            durations[step] = window;
            if (run.replaced)
                storedAt[step] = *run.replaced;
        }
        int landed = 0;
        for (int kill = 1; kill <= kills; ++kill) {
            const QString step = Steps[std::uniform_int_distribution<int>(0, Steps.size() - 1)(random)];
            const Seconds delay = Delay(step, durations[step]);
            const Run run = Perform(step, delay);
            std::cout << "kill " << kill << ": " << qUtf8Printable(step) << " after " << delay.count() << " s"
                      << (run.killed ? "" : ", which had ended") << std::endl;
            landed += run.killed;
            if (!(run.killed || run.succeeded) || !Check())
                return false;
        }
        std::cout << kills << " kills, " << landed << " of them in the work; every next start worked and found "
                  << found << " things that were reported saved" << std::endl;
        std::cout << repairs << " repairs, " << cutShort
                  << " of them cut short before \"Play on\"; the notice came again " << seenAgain << " times, and "
                  << lostAsTold << " things were lost as it said, " << changed << " in records that the damage changed"
                  << std::endl;
        QStringList kinds;
        for (const auto& [kind, count] : damaged)
            kinds << QString("%1 %2").arg(count).arg(kind);
        std::cout << "damages: " << qUtf8Printable(kinds.join(", ")) << std::endl;
        return true;
    }

private:
    /// Any moment of the step, or for every other start one close to where its file was put in place.
    Seconds Delay(const QString& step, Seconds window)
    {
        using Uniform = std::uniform_real_distribution<double>;
        const bool focused = storedAt.contains(step) && std::bernoulli_distribution()(random);
        if (!focused)
            return Seconds(Uniform(0, window.count())(random));
        const Seconds at = storedAt[step];
        return Seconds(Uniform(std::max(0.0, at.count() - 0.1), at.count() + 0.02)(random));
    }

    /// Runs a step, and kills it after the delay from its "begin".
    Run Perform(const QString& step, std::optional<Seconds> delay)
    {
        if (step == "start") {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            nextDraft = 1;
            scores.clear();
            published.clear();
        }
        if (step == "repair")
            damage = Damaged();
        Run run;
        QProcess child;
        child.setStandardErrorFile(work.filePath("child.log"));
        if (fillsDisk) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(Drill::FullDiskSeed, QString::number(random()));
            child.setProcessEnvironment(environment);
        }
        child.start(QCoreApplication::applicationFilePath(),
            {"act", step, folder, settingsFile, step == "repair" ? damage->kind : QString::number(nextDraft)});
        child.waitForStarted();
        auto begun = Clock::now();
        const auto read = [&] {
            while (child.canReadLine()) {
                run.reported << QString(child.readLine()).trimmed();
                if (run.reported.back() == "begin")
                    begun = Clock::now();
                else if (run.reported.back() == "stored")
                    run.storing = Clock::now() - begun;
            }
        };
        while (!run.reported.contains("begin") && child.waitForReadyRead(60'000))
            read();
        if (delay && child.state() == QProcess::Running) {
            std::this_thread::sleep_for(*delay);
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        } else if (!delay) {
            const ino_t before = DatabaseIdentity();
            // A child that has already ended, such as one that the disk stopped before its work began, is not waited
            // for again: waiting for it returns at once, and the loop would spin until the limit.
            while (child.state() != QProcess::NotRunning && !child.waitForFinished(1) && Clock::now() - begun < Limit) {
                read();
                if (!run.replaced && DatabaseIdentity() != before)
                    run.replaced = Clock::now() - begun;
            }
        }
        if (child.state() != QProcess::NotRunning && !child.waitForFinished(Limit.count() * 1000)) {
            run.hung = true;
            child.kill();
            child.waitForFinished();
        }
        read();
        run.busy = Clock::now() - begun;
        run.killed = delay && child.exitStatus() == QProcess::CrashExit && !run.hung;
        run.succeeded = !run.hung && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        if (fillsDisk && !run.killed && !run.hung && !run.succeeded) {
            std::cout << qUtf8Printable(step)
                      << " stopped: " << qUtf8Printable(run.reported.value(run.reported.size() - 1)) << std::endl;
            run.killed = true;
        }
        if (!run.killed && !run.succeeded)
            Fail(step, run.reported);
        Take(run.reported);
        if (step == "repair") {
            ++repairs;
            // Where the file itself was spared, the start may have nothing to tell.
            damage->notice = SparesTheFile(damage->kind) ? "either" : "shown";
            if (run.reported.contains("seen") || run.reported.contains("no notice"))
                damage->notice = "gone";
            else if (run.reported.contains("pressing"))
                damage->notice = "either";
            cutShort += damage->notice == "shown";
            for (const QString& line : run.reported) {
                if (line.startsWith("notice "))
                    damage->told = line.section(' ', 1);
            }
        }
        return run;
    }

    /// Which file the data folder's database is: a copy or a migration puts another in place.
    ino_t DatabaseIdentity() const
    {
        struct stat status {};
        return ::stat(QDir(folder).filePath("db1.box").toLocal8Bit().constData(), &status) == 0 ? status.st_ino : 0;
    }

    /// Damages the data folder, so that the next start finds it damaged: with a damage of a kind that --damages names,
    /// or of the bytes where that kind does not fit this database.
    Damage Damaged()
    {
        const QString database = QDir(folder).filePath("db1.box");
        QFile file(database);
        if (!file.open(QIODevice::ReadOnly) || file.size() < 512)
            throw std::runtime_error("there is no database to damage");
        const QByteArray sound = file.readAll();
        file.close();
        const QString kind = damages[std::uniform_int_distribution<qsizetype>(0, damages.size() - 1)(random)];
        std::optional<Damage> damage;
        if (kind == "bytes")
            damage = DamagedBytes(database, sound);
        else if (kind == "schema")
            damage = DamagedName(database, sound);
        else if (kind == "count" || kind == "page-size" || kind == "encoding")
            damage = DamagedHeader(database, sound, kind);
        else if (kind == "version")
            damage = DamagedVersion(sound);
        else if (kind == "preferences")
            damage = DamagedPreferences(database);
        if (!damage)
            damage = DamagedBytes(database, sound);
        ++damaged[damage->kind];
        return *damage;
    }

    /// The pages of the database, each with the table or index that owns it.
    std::map<std::int64_t, QString> Owners(const QString& database, QDir& probe)
    {
        probe.removeRecursively();
        QDir().mkpath(probe.path());
        const QString copy = probe.filePath("db1.box");
        if (!QFile::copy(database, copy))
            throw std::runtime_error("the database to damage cannot be copied");
        if (QFile::exists(database + "-wal"))
            QFile::copy(database + "-wal", copy + "-wal");
        const auto pages = Ask(copy, "SELECT pageno, name FROM dbstat");
        if (!pages)
            throw std::runtime_error("the pages of the database to damage cannot be read");
        std::map<std::int64_t, QString> owners;
        for (const QStringList& row : *pages)
            owners[row[0].toLongLong()] = row[1];
        return owners;
    }

    static int PageSizeOf(const QByteArray& bytes)
    {
        // The header holds a page size of 65536 as 1.
        const int noted = static_cast<uchar>(bytes[16]) << 8 | static_cast<uchar>(bytes[17]);
        const int pageSize = noted == 1 ? 1 << 16 : noted;
        if (pageSize < 512)
            throw std::runtime_error("the database to damage has no page size");
        return pageSize;
    }

    void Overwrite(const QString& database, const QByteArray& bytes)
    {
        QFile file(database);
        if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size() || !file.flush())
            throw std::runtime_error("the database cannot be damaged");
    }

    /// A run of bytes past the file's header, or bytes scattered over the whole file. A damage that SQLite's integrity
    /// check passes, as the start runs it, is made again.
    Damage DamagedBytes(const QString& database, const QByteArray& sound)
    {
        QDir probe(work.filePath("probe"));
        const std::map<std::int64_t, QString> owners = Owners(database, probe);
        const QString copy = probe.filePath("db1.box");
        const int pageSize = PageSizeOf(sound);
        using Uniform = std::uniform_int_distribution<qsizetype>;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            QByteArray bytes = sound;
            std::set<QString> struck;
            const auto change = [&](qsizetype at) {
                bytes[at] = static_cast<char>(sound[at] ^ Uniform(1, 255)(random));
                if (const auto owner = owners.find(at / pageSize + 1); owner != owners.end())
                    struck.insert(owner->second);
            };
            if (std::bernoulli_distribution()(random)) {
                const qsizetype length = qsizetype(1) << Uniform(0, 12)(random);
                const qsizetype from = Uniform(100, std::max<qsizetype>(100, sound.size() - length))(random);
                for (qsizetype at = from; at < std::min(from + length, sound.size()); ++at)
                    change(at);
            } else {
                for (qsizetype count = Uniform(1, 64)(random); count > 0; --count)
                    change(Uniform(0, sound.size() - 1)(random));
            }
            QFile::remove(copy + "-shm");
            QFile probed(copy);
            probed.open(QIODevice::WriteOnly);
            probed.write(bytes);
            probed.close();
            const auto verdict = Ask(copy, "PRAGMA integrity_check(1)");
            if (verdict && verdict->size() == 1 && verdict->front() == QStringList{"ok"})
                continue;
            Overwrite(database, bytes);
            return {bytes, {struck.begin(), struck.end()}, {}, {}, "bytes"};
        }
        throw std::runtime_error("no damage was found by the integrity check");
    }

    /// One letter of a column's name in the text that defines a table, where the schema holds it now: the text still
    /// parses and the check passes it, but no build has that column.
    std::optional<Damage> DamagedName(const QString& database, const QByteArray& sound)
    {
        QDir probe(work.filePath("probe"));
        const std::map<std::int64_t, QString> owners = Owners(database, probe);
        const int pageSize = PageSizeOf(sound);
        std::vector<qsizetype> letters;
        for (qsizetype at = sound.indexOf("CREATE TABLE \""); at >= 0; at = sound.indexOf("CREATE TABLE \"", at + 1)) {
            const auto owner = owners.find(at / pageSize + 1);
            const qsizetype end = sound.indexOf(')', at);
            if (owner == owners.end() || owner->second != "sqlite_schema" || end < 0)
                continue;
            // Past the table's name, each name in quotes is a column's.
            const qsizetype columns = sound.indexOf('(', at);
            bool isInName = false;
            for (qsizetype letter = columns; letter < end; ++letter) {
                if (sound[letter] == '"')
                    isInName = !isInName;
                else if (isInName && QChar::isLetter(static_cast<uchar>(sound[letter])))
                    letters.push_back(letter);
            }
        }
        if (letters.empty())
            return std::nullopt;
        const qsizetype at = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
        QByteArray bytes = sound;
        // Another letter of the same case, as a changed bit in it would give.
        const char letter = sound[at];
        const char base = letter >= 'a' ? 'a' : 'A';
        bytes[at] = static_cast<char>(base + (letter - base + std::uniform_int_distribution(1, 25)(random)) % 26);
        Overwrite(database, bytes);
        return Damage{bytes, {"sqlite_schema"}, {}, {}, "schema"};
    }

    /// The header's count of pages below what the file holds, where SQLite takes it, its page size, or its text
    /// encoding.
    std::optional<Damage> DamagedHeader(const QString& database, const QByteArray& sound, const QString& kind)
    {
        QByteArray bytes = sound;
        const auto setNumber = [&](int at, std::uint32_t number) {
            for (int byte = 0; byte < 4; ++byte)
                bytes[at + byte] = static_cast<char>(number >> (24 - 8 * byte) & 0xff);
        };
        const int pageSize = PageSizeOf(sound);
        const std::uint32_t pages = sound.size() / pageSize;
        if (kind == "count") {
            // SQLite takes the count only while the header is as new as it.
            if (NumberAt(sound, 24) != NumberAt(sound, 92) || pages < 2)
                return std::nullopt;
            setNumber(28, std::uniform_int_distribution<std::uint32_t>(1, pages - 1)(random));
        } else if (kind == "page-size") {
            // Another size, as the header holds it, or two bytes that are none.
            const int other = 1 << std::uniform_int_distribution(9, 16)(random);
            int noted = other == 1 << 16 ? 1 : other;
            if (std::bernoulli_distribution(0.25)(random))
                noted = std::uniform_int_distribution(0, 0xffff)(random);
            if (noted == (static_cast<uchar>(sound[16]) << 8 | static_cast<uchar>(sound[17])))
                return std::nullopt;
            bytes[16] = static_cast<char>(noted >> 8);
            bytes[17] = static_cast<char>(noted & 0xff);
        } else {
            bytes[59] = static_cast<char>((sound[59] & ~3) | std::uniform_int_distribution(2, 3)(random));
        }
        Overwrite(database, bytes);
        return Damage{bytes, {"sqlite_schema"}, {}, {}, kind};
    }

    /// A version file that does not parse.
    Damage DamagedVersion(const QByteArray& sound)
    {
        const QStringList files = QDir(folder).entryList({"*_version.txt"}, QDir::Files);
        if (files.isEmpty())
            throw std::runtime_error("there is no version file to damage");
        const char* const texts[] = {"", "zz/yy", "2.1.38"};
        QFile file(QDir(folder).filePath(files.front()));
        const QByteArray text = texts[std::uniform_int_distribution(0, 2)(random)];
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
            throw std::runtime_error("the version file cannot be damaged");
        return {sound, {}, {}, {}, "version"};
    }

    /// One character of the stored preferences changed, as SQLite stores it: the file stays sound.
    std::optional<Damage> DamagedPreferences(const QString& database)
    {
        const auto lengths = Ask(database, R"(SELECT rowid, length("Values") FROM GamePreferences)");
        if (!lengths || lengths->empty() || lengths->front()[1].toInt() < 2)
            return std::nullopt;
        const QString row = lengths->front()[0];
        const int at = std::uniform_int_distribution(1, lengths->front()[1].toInt())(random);
        const QString character = QString(QChar(std::uniform_int_distribution(0x21, 0x7e)(random))).replace("'", "''");
        const QString change =
            QString(R"(UPDATE GamePreferences SET "Values" = substr("Values", 1, %1) || '%2' || )"
                    R"(substr("Values", %3) WHERE rowid = %4 AND substr("Values", %3 - 1, 1) != '%2')")
                .arg(at - 1)
                .arg(character)
                .arg(at + 1)
                .arg(row);
        if (!Change(database, change))
            return std::nullopt;
        QFile file(database);
        file.open(QIODevice::ReadOnly);
        return Damage{file.readAll(), {}, {}, {}, "preferences"};
    }

    /// Notes what a step reported saved, and forgets what it was about to remove.
    void Take(const QStringList& reported)
    {
        for (const QString& line : reported) {
            const QStringList words = line.split(' ');
            if (words.size() == 3 && words[1] == "draft")
                nextDraft = std::max(nextDraft, words[2].toInt() + 1);
            else if (words.size() == 6 && words[1] == "score")
                scores[words.mid(0, 5).join(' ')] = std::max(scores[words.mid(0, 5).join(' ')], words[5].toInt());
            else if (words.size() == 3 && words[1] == "publish")
                published.insert(words[2]);
            else if (words.size() == 2 && words[0] == "trashing")
                published.erase(words[1]);
        }
    }

    bool Check()
    {
        QStringList expected;
        if (nextDraft > 1)
            expected << "saved draft " + QString::number(nextDraft - 1);
        for (const auto& [key, score] : scores)
            expected << key + " " + QString::number(score);
        for (const QString& code : published)
            expected << "saved publish " + code;
        QStringList repair;
        if (damage) {
            repair << "notice " + damage->notice;
            if (!damage->told.isEmpty())
                repair << "told " + damage->told;
            for (const QString& name : damage->struck)
                repair << "struck " + name;
            QFile database(QDir(folder).filePath("db1.box"));
            if (database.open(QIODevice::ReadOnly) && database.readAll() == damage->bytes)
                repair << "unrepaired";
        }
        QFile file(expectedFile);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write((expected + repair).join('\n').toUtf8());
        file.close();

        QProcess child;
        child.setStandardErrorFile(work.filePath("child.log"));
        child.start(QCoreApplication::applicationFilePath(), {"act", "check", folder, settingsFile, expectedFile});
        if (!child.waitForFinished(Limit.count() * 1000)) {
            child.kill();
            child.waitForFinished();
        }
        const bool sound = child.state() == QProcess::NotRunning && child.exitStatus() == QProcess::NormalExit
            && child.exitCode() == 0;
        const QStringList output = QString(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (!sound)
            Fail("check", output);
        found += expected.size();
        for (const QString& line : output)
            Forget(line.split(' '));
        damage.reset();
        return sound;
    }

    /// What the check after a repair found lost is not expected any more.
    void Forget(const QStringList& words)
    {
        if (words[0] == "notice") {
            ++seenAgain;
        } else if (words[0] == "lost") {
            --found;
            (words.back() == "told" ? lostAsTold : changed)++;
            if (words[1] == "draft")
                nextDraft = words[3].toInt() + 1;
            else if (words[1] == "score")
                scores.erase("saved " + words.mid(1, 4).join(' '));
            else if (words[1] == "publish")
                published.erase(words[2]);
        }
    }

    void Fail(const QString& step, const QStringList& output)
    {
        std::cout << "FAILED in " << qUtf8Printable(step) << ":\n" << qUtf8Printable(output.join('\n')) << std::endl;
        QFile log(work.filePath("child.log"));
        log.open(QIODevice::ReadOnly);
        std::cout << "Its log ends:\n" << QString(log.readAll()).right(4000).toStdString() << std::endl;
    }

    QTemporaryDir work;
    QString folder = work.filePath("data");
    QString settingsFile = work.filePath("backend.json");
    QString expectedFile = work.filePath("expected.txt");
    Backend backend{settingsFile};
    std::mt19937 random;
    bool fillsDisk;
    QStringList damages;
    std::map<QString, int> damaged;
    int nextDraft = 1;
    std::map<QString, Seconds> storedAt;
    std::map<QString, int> scores;
    std::set<QString> published;
    int found = 0;
    std::optional<Damage> damage;
    int repairs = 0;
    int cutShort = 0;
    int seenAgain = 0;
    int lostAsTold = 0;
    int changed = 0;
};

void Print(Platform::LogType type, const QString& text)
{
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(type)], qUtf8Printable(text));
}

/// A step in the game's own surroundings, as the window tests have them.
int Act(int argc, char** argv)
{
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");
    const Platform::EventHandle printing = Platform::Log::MessageReceived().Subscribe(Print);
    Platform::LogQtMessages();
    const QGuiApplication application(argc, argv);
    try {
        Drill::Act(QGuiApplication::arguments().mid(2));
        return 0;
    } catch (const std::exception& failure) {
        std::cout << "failed: " << failure.what() << std::endl;
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string_view(argv[1]) == "act")
        return Act(argc, argv);
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"kills", "How many kills.", "N", "20"}, {"seed", "The seed of the moments.", "N", "1"},
        {"full-disk", "Fill and empty the disk of each step at random."},
        {"damages", "The kinds of damage that the repair step makes: " + Damages.join(", ") + ".", "KIND,...",
            Damages.join(',')}});
    parser.addHelpOption();
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        std::cerr << qPrintable(parser.helpText());
        return 2;
    }
    const QStringList damages = parser.value("damages").split(',', Qt::SkipEmptyParts);
    if (damages.isEmpty()
        || std::ranges::any_of(damages, [](const QString& kind) { return !Damages.contains(kind); })) {
        std::cerr << "--damages takes " << qPrintable(Damages.join(", ")) << "\n";
        return 2;
    }
    try {
        return KillDrill(parser.value("seed").toUInt(), parser.isSet("full-disk"), damages)
                   .Kill(parser.value("kills").toInt())
            ? 0
            : 1;
    } catch (const std::exception& failure) {
        std::cout << "FAILED: " << failure.what() << std::endl;
        return 1;
    }
}

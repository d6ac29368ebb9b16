#include "framework/preferences/IGamePreferenceService.h"
#include "framework/util/IO.h"
#include "platform/quick/Audio.h"
#include "players/IGame.h"
#include "players/achievements/AchievementContext.h"
#include "players/achievements/PlayerAchievement.h"
#include "players/custom_missions/ICustomMissionRepository.h"
#include "players/missions/MissionRepository.h"
#include "players/scores/ScoreRepository.h"
#include "support/FullDisk.h"
#include "support/GameDriver.h"
#include "support/ReadOnlyFolder.h"
#include "support/StartUpJourneys.h"
#include "support/StoredFolder.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QProcess>

#include <sqlite3.h>
#include <sys/stat.h>

using namespace Corvane::Framework;
using namespace Testing;
namespace IO = Corvane::Framework::Utilities::IO;

namespace {

/// The first column of the first row, or -1 when the statement fails.
std::int64_t Ask(const QString& database, const QString& sql, int flags = SQLITE_OPEN_READONLY)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(database.toUtf8().constData(), &handle, flags, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::int64_t value = -1;
    if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        else if (status == SQLITE_DONE)
            value = 0;
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return value;
}

std::int64_t RowsIn(const QString& database, const QString& table)
{
    return Ask(database, QString(R"(SELECT count(*) FROM "%1")").arg(table));
}

/// The file with one page of a table overwritten.
QByteArray WithPageOf(const QString& database, const QString& table)
{
    const std::int64_t page = Ask(database, QString("SELECT max(pageno) FROM dbstat WHERE name = '%1'").arg(table));
    EXPECT_GT(page, 1);
    QByteArray bytes = IO::ReadAllBytes(database);
    constexpr int PageSize = 4096;
    bytes.replace((page - 1) * PageSize, PageSize, QByteArray(PageSize, 'x'));
    return bytes;
}

/// Makes the table anew with a column "Nickname" of text before the column at `position`, or after the last at -1, as
/// another build may define it, and its rows with "Skipper" there.
void WithColumn(const QString& database, const QString& table, int position)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(database.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const auto text = [&](const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW) << sql.toStdString();
        const QString read = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return read;
    };
    QString definition = text(QString("SELECT sql FROM sqlite_schema WHERE name = '%1'").arg(table));
    const QString columns =
        text(QString(R"(SELECT group_concat('"' || name || '"', ', ') FROM pragma_table_info('%1'))").arg(table));
    qsizetype at = definition.lastIndexOf(')');
    for (qsizetype from = definition.indexOf('('), column = 0; position >= 0 && column <= position; ++column) {
        at = from + 1;
        from = definition.indexOf(", ", from + 1) + 1;
    }
    definition.insert(at, position < 0 ? R"(, "Nickname" TEXT)" : R"("Nickname" TEXT, )");
    const QString sql = QString(R"(ALTER TABLE "%1" RENAME TO "Before"; %2; INSERT INTO "%1" (%3, "Nickname") SELECT )"
                                R"(%3, 'Skipper' FROM "Before"; DROP TABLE "Before"; PRAGMA wal_checkpoint(TRUNCATE))")
                            .arg(table, definition, columns);
    EXPECT_EQ(sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql.toStdString();
    sqlite3_close(handle);
}

/// Puts `bytes` in place of the database and starts on them, which the start finds damaged and repairs.
void StartOnDamaged(GameDriver& game, const QString& database, const QByteArray& bytes)
{
    IO::WriteAllBytes(database, bytes);
    game.Start();
    game.WaitForScreen("Introduction");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));
}

/// Whatever is damaged is kept aside as it was, the game starts on what could be read, and the player is told.
TEST(StoredData, ADamagedDatabaseIsKeptAsideAndRebuiltFromWhatCanBeRead)
{
    GameDriver game;
    PlayOnce(game);
    const QString database = game.folders.Path("db1.box");
    const QByteArray played = IO::ReadAllBytes(database);
    const std::int64_t playLog = RowsIn(database, "PlayerSessions");
    ASSERT_GT(playLog, 0);
    QByteArray randomHeader = played;
    for (int at = 0; at < 100; ++at)
        randomHeader[at] = static_cast<char>(at * 37 + 11);
    QByteArray randomSpots = played;
    Platform::Random random(16);
    for (int spot = 0; spot < 8; ++spot) {
        const int at = random.Range(0, static_cast<int>(played.size()) - 50);
        for (int offset = 0; offset < 50; ++offset)
            randomSpots[at + offset] = static_cast<char>(random.Range(0, 256));
    }

    const std::tuple<const char*, QByteArray, QString, QString> damages[] = {
        {"a page of translations", WithPageOf(database, "LocalisationKeys"), "All of it could still be read", ""},
        {"a page of the play log", WithPageOf(database, "PlayerSessions"), "This is lost", "record of your play"},
        {"truncated", played.first(played.size() / 2), "", ""},
        {"random bytes in eight places", randomSpots, "", ""},
        {"zeroed", QByteArray(played.size(), '\0'), "Nothing in it could be read", ""},
        {"random header", randomHeader, "All of it could still be read", ""},
        {"empty", QByteArray(), "Nothing in it could be read", ""},
    };
    for (const auto& [damage, bytes, outcome, lost] : damages) {
        SCOPED_TRACE(damage);
        StartOnDamaged(game, database, bytes);

        const QStringList kept = QDir(game.folders.persistentData).entryList({"db1 damaged *.box"});
        ASSERT_EQ(kept.size(), 1);
        const QString keptPath = game.folders.Path(kept[0]);
        EXPECT_EQ(IO::ReadAllBytes(keptPath), bytes);
        ASSERT_TRUE(game.IsShown("dataRepair"));
        EXPECT_THAT(game.AllText("dataRepair"), testing::AllOf(Mentions(outcome), Mentions(lost), Mentions(keptPath)));
        game.Screenshots(QString("data-repair-%1").arg(damage).replace(' ', '-'));

        game.Press("dataRepair/dismiss");
        game.Wait(0.5);
        EXPECT_FALSE(game.IsShown("dataRepair"));
        game.Press("introduction/guest");
        game.WaitForScreen("StartGame");
        game.Press("startGame/start");
        game.WaitForScreen("SelectMission");
        if (QString(damage) == "a page of translations") {
            EXPECT_GT(RowsIn(database, "PlayerSessions"), playLog) << "The play log was carried over.";
        }
        QFile::remove(keptPath);
        game.Quit();
    }
    game.Start();
    game.WaitForScreen("Introduction");
    EXPECT_FALSE(game.IsShown("dataRepair")) << "A sound file is no news.";
}

/// A run that ends before the player has read what a repair kept and lost leaves that to the next start.
TEST(StoredData, TheNoticeOfARepairComesBackUntilThePlayerHasReadIt)
{
    GameDriver game;
    PlayOnce(game);
    const QString database = game.folders.Path("db1.box");
    StartOnDamaged(game, database, WithPageOf(database, "PlayerSessions"));
    const QString told = game.AllText("dataRepair");
    EXPECT_THAT(told, testing::AllOf(Mentions("This is lost"), Mentions("record of your play")));

    for (const bool isRead : {false, true}) {
        SCOPED_TRACE(isRead ? "read" : "cut short");
        if (isRead)
            game.Press("dataRepair/dismiss");
        game.Start();
        game.WaitForScreen("Introduction");
        EXPECT_EQ(game.IsShown("dataRepair"), !isRead);
        if (!isRead) {
            EXPECT_EQ(game.AllText("dataRepair"), told);
        }
    }
    EXPECT_THAT(
        QDir(game.folders.persistentData).entryList(QDir::Files), testing::Each(testing::Not(Mentions("repair"))));
}

/// The file with a few bytes changed in the text that defines a table or an index, wherever it stands.
QByteArray WithDefinitionGarbled(QByteArray bytes, const QByteArray& definition)
{
    EXPECT_TRUE(bytes.contains(definition));
    return bytes.replace(definition, QByteArray(definition).replace(8, 1, "#"));
}

/// The file with `bytes` written over it at `at`.
QByteArray WithBytesAt(QByteArray file, int at, const QByteArray& bytes)
{
    return file.replace(at, bytes.size(), bytes);
}

/// A stored achievement of a target of 1,000 with `progress` on it, which only an update leaves to be fetched again.
void SetAchievementProgress(GameDriver& game, int progress)
{
    auto& achievements = game.Service<Achievements::AchievementContext>();
    const auto definition = achievements.achievements.Create();
    definition->id = Guid::createUuid();
    definition->identifier = "harbour-master";
    definition->displayName = "Harbour master";
    definition->target = 1000;
    achievements.SaveAtOnce([&] { achievements.achievements.Add(definition); });
    const auto achievement = game.Service<IGame>().FindAchievement("harbour-master");
    achievement->SetProgress(progress);
    achievement->Save();
}

/// Where only the schema's text or the header's fixed fields are damaged, the player's tables are still whole, and they
/// are read.
TEST(StoredData, ARepairReadsEachOfThePlayersTablesThatIsStillWhole)
{
    GameDriver game;
    game.Start();
    game.EnterAsGuest();
    SetAchievementProgress(game, 456);
    const int score = 10'800;
    const Guid firstMission = game.Service<IMissionRepository>().All().front().Id();
    game.Service<IScoreRepository>().Insert(Score(*game.Service<IGame>().ActivePlayer(), firstMission, score));
    CustomMission draft(std::make_shared<CustomMissionState>());
    draft.State()->id = Guid::createUuid();
    draft.SetName("Quay draft");
    game.Service<ICustomMissionRepository>().Insert(draft);
    game.OpenMenu("settings");
    game.Press("music");
    game.Quit();
    const QString database = game.folders.Path("db1.box");
    const QByteArray played = IO::ReadAllBytes(database);
    const QByteArray index = R"(CREATE INDEX "index Users.EmailAddress")";

    const std::tuple<const char*, QByteArray, QString, QString> damages[] = {
        {"an index", WithDefinitionGarbled(played, index), "All of it could still be read", ""},
        {"a shipped table", WithDefinitionGarbled(played, R"(CREATE TABLE "Localisations")"),
            "All of it could still be read", ""},
        {"the scores", WithDefinitionGarbled(played, R"(CREATE TABLE "Scores")"), "All of it could still be read", ""},
        {"the settings", WithDefinitionGarbled(played, R"(CREATE TABLE "GamePreferences")"),
            "All of it could still be read", ""},
        {"an index, and a page of the drafts", WithDefinitionGarbled(WithPageOf(database, "CustomMissions"), index),
            "This is lost", "your custom missions and drafts"},
        {"the header's versions", WithBytesAt(played, 18, "\x03\x03"), "All of it could still be read", ""},
        {"the header's schema format", WithBytesAt(played, 44, QByteArray("\0\0\0\x05", 4)),
            "All of it could still be read", ""},
        {"a page of the achievements' progress", WithPageOf(database, "AchievementProgress"), "This is lost",
            "your progress on achievements"},
        // Still a definition that parses, but of an index on a function that nothing has.
        {"a function's name in an index", QByteArray(played).replace("(substr(\"Key\"", "(subsWr(\"Key\""),
            "All of it could still be read", ""},
        // Still definitions that parse and pass the check, of columns that no build has.
        {"a column's name of the scores", QByteArray(played).replace(R"("Score" INTEGER)", R"("Scorf" INTEGER)"),
            "All of it could still be read", ""},
        {"a column's name of the shipped missions",
            QByteArray(played).replace(R"("Number" INTEGER)", R"("Numbfr" INTEGER)"), "All of it could still be read",
            ""},
        {"a column's name of the scores, as a byte that is no character",
            QByteArray(played).replace(R"("Score" INTEGER)", "\"Sc\x80re\" INTEGER"), "All of it could still be read",
            ""},
        {"a column's name of the scores, as a nul",
            QByteArray(played).replace(R"("Score" INTEGER)", QByteArray("\"Sc\0re\" INTEGER", 15)),
            "All of it could still be read", ""},
        // A quote ends the name early, and the definition no longer parses.
        {"a column's name of the accounts, as a quote",
            QByteArray(played).replace(R"("DisplayName" TEXT, "Token")", R"("Display"ame" TEXT, "Token")"),
            "All of it could still be read", ""},
        {"the header's count of pages", WithBytesAt(played, 28, QByteArray("\0\0\0\x05", 4)),
            "All of it could still be read", ""},
        {"the header's page size", WithBytesAt(played, 16, QByteArray("\x20\x00", 2)), "All of it could still be read",
            ""},
        {"the header's text encoding", WithBytesAt(played, 56, QByteArray("\0\0\0\x03", 4)),
            "All of it could still be read", ""},
        {"the header's page size and count of pages",
            WithBytesAt(WithBytesAt(played, 16, QByteArray("\x12\x34", 2)), 28, QByteArray("\0\0\0\x02", 4)),
            "All of it could still be read", ""},
        {"noise in the header after its magic", WithBytesAt(played, 16, QByteArray(84, '\x5b')),
            "All of it could still be read", ""},
    };
    for (const auto& [damage, bytes, outcome, lost] : damages) {
        SCOPED_TRACE(damage);
        StartOnDamaged(game, database, bytes);
        EXPECT_THAT(game.AllText("dataRepair/outcome"), Mentions(outcome));
        EXPECT_THAT(game.AllText("dataRepair"), Mentions(lost));
        if (lost.contains("achievements"))
            game.Screenshots("data-repair-achievements");

        game.Press("dataRepair/dismiss");
        game.EnterAsGuest();
        game.OpenMenu("missions");
        if (!game.IsShown("standardTab"))
            game.Press("customTab/otherTab");
        EXPECT_EQ(game.TextOf("standardTab/mission1/highScore"), QLocale(QLocale::German).toString(score));
        const auto drafts = game.Service<ICustomMissionRepository>().All();
        EXPECT_EQ(std::ranges::count(drafts, "Quay draft", &CustomMission::Name), lost.contains("drafts") ? 0 : 1);
        EXPECT_FALSE(game.Service<Platform::Audio>().IsMusicPlaying());
        game.OpenMenu("achievements");
        EXPECT_EQ(game.TextOf("entry0/percentage"), lost.contains("achievements") ? "0%" : "45%");
        for (const QString& kept : QDir(game.folders.persistentData).entryList({"db1 damaged *.box"}))
            QFile::remove(game.folders.Path(kept));
        game.Quit();
    }
}

/// One changed byte in the stored preferences loses only the setting that it is in, also where a repair reads them, and
/// the repair's notice then says that settings were lost.
TEST(StoredData, AChangedByteInThePreferencesLosesOnlyTheSettingThatItIsIn)
{
    GameDriver game;
    game.Start();
    game.EnterAsGuest();
    game.OpenMenu("settings");
    game.Press("music");
    game.Press("effects");
    game.Quit();
    const QString database = game.folders.Path("db1.box");
    const QByteArray played = IO::ReadAllBytes(database);
    const auto preference = [&](const QString& key) {
        return game.Service<IGamePreferenceService>().GetGamePreferences().GetBool(key);
    };

    const std::tuple<const char*, QString, QString, bool> damages[] = {
        {"a member's colon", R"(UPDATE GamePreferences SET "Values" = replace("Values", '"Music":', '"Music"$'))",
            "Music", false},
        {"a kind of value",
            R"(UPDATE GamePreferences SET "Values" = replace("Values", '{"Int32":0}', '{"Int32":"0"}'))",
            "ApplicationSerialNumber", false},
        {"a member's colon, and an index within a repair",
            R"(UPDATE GamePreferences SET "Values" = replace("Values", '"Music":', '"Music"$'))", "Music", true},
    };
    for (const auto& [damage, sql, lost, isRepaired] : damages) {
        SCOPED_TRACE(damage);
        IO::WriteAllBytes(database, played);
        ASSERT_EQ(Ask(database, sql, SQLITE_OPEN_READWRITE), 0);
        if (isRepaired) {
            IO::WriteAllBytes(database,
                WithDefinitionGarbled(IO::ReadAllBytes(database), R"(CREATE INDEX "index Users.EmailAddress")"));
            game.Start();
            game.WaitForScreen("Introduction");
            EXPECT_THAT(TakeLogged(),
                ElementsAre(
                    Mentions("could not be read and counts as absent: Music"), Mentions("The database was damaged")));
            EXPECT_THAT(game.AllText("dataRepair/outcome"), Mentions("This is lost"));
            EXPECT_THAT(game.AllText("dataRepair"), Mentions("your settings"));
            game.Screenshots("data-repair-settings");
            game.Press("dataRepair/dismiss");
            for (const QString& kept : QDir(game.folders.persistentData).entryList({"db1 damaged *.box"}))
                QFile::remove(game.folders.Path(kept));
        } else {
            game.Start();
            game.WaitForScreen("Introduction");
            EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("could not be read and counts as absent: " + lost)));
        }
        EXPECT_EQ(preference("Music"), lost == "Music") << "Back as it is at first.";
        EXPECT_FALSE(preference("SoundEffects"));
        game.Quit();
    }
}

/// The file with one byte of an index's entry for the key changed: the index's pages stay sound, but the entry no
/// longer leads to its row.
QByteArray WithIndexEntryChanged(const QString& database, const QString& index, const Guid& key)
{
    const std::int64_t page = Ask(database, QString("SELECT max(pageno) FROM dbstat WHERE name = '%1'").arg(index));
    QByteArray bytes = IO::ReadAllBytes(database);
    constexpr int PageSize = 4096;
    const qsizetype at = bytes.indexOf(key.toRfc4122(), (page - 1) * PageSize);
    EXPECT_TRUE(at >= 0 && at < page * PageSize);
    bytes[at + 15] = static_cast<char>(bytes[at + 15] ^ 1);
    return bytes;
}

/// SQLite's quick check passes an index whose entries no longer match the table's rows, and a row that its key no
/// longer finds is hidden: here the guest's group, which the guest would be asked for again. The start repairs it.
TEST(StoredData, AnIndexThatNoLongerMatchesItsTableIsRebuilt)
{
    GameDriver game;
    game.Start();
    game.EnterAsGuest();
    const Guid group = game.Service<IGame>().ActivePlayer()->Group().Id();
    game.Quit();
    const QString database = game.folders.Path("db1.box");
    IO::WriteAllBytes(database, WithIndexEntryChanged(database, "sqlite_autoindex_Groups_1", group));
    ASSERT_EQ(Ask(database, "SELECT count(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1);

    game.Start();
    game.WaitForScreen("Introduction");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));
    EXPECT_THAT(game.AllText("dataRepair/outcome"), Mentions("All of it could still be read"));
    game.Press("dataRepair/dismiss");
    game.EnterAsGuest();
    EXPECT_EQ(game.Service<IGame>().ActivePlayer()->Group().Id(), group);
    game.Quit();
    EXPECT_EQ(Ask(database, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 1);
}

/// A changed byte inside a stored text passes SQLite's checks. Where the text cannot be read, it counts as absent and
/// the log says so; the way to the missions stays open.
TEST(StoredData, AStoredTextThatCannotBeReadCountsAsAbsent)
{
    GameDriver game;
    PlayOnce(game);
    const QString database = game.folders.Path("db1.box");
    const QByteArray played = IO::ReadAllBytes(database);

    const std::pair<const char*, QString> damages[] = {
        {"the preferences", R"(UPDATE GamePreferences SET "Values" = replace("Values", '"Music":', '"Music"$'))"},
        {"a preference's kind of value",
            R"(UPDATE GamePreferences SET "Values" = replace("Values", '{"Int32":0}', '{"Int32":"0"}'))"},
        {"an unfinished play log",
            R"(UPDATE ApplicationSessions SET CustomData = '$' || substr(CustomData, 2), SessionEndType = 0)"},
        {"a picture's translation",
            R"(UPDATE LocalisedAssets SET Value = '$' || substr(Value, 2) WHERE Value LIKE '{%')"},
    };
    for (const auto& [damage, sql] : damages) {
        SCOPED_TRACE(damage);
        IO::WriteAllBytes(database, played);
        ASSERT_EQ(Ask(database, sql, SQLITE_OPEN_READWRITE), 0);
        game.Start();
        game.EnterAsGuest();
        game.OpenMenu("missions");
        const QStringList logged = TakeLogged();
        EXPECT_THAT(logged, testing::AllOf(testing::Not(IsEmpty()), testing::Each(Mentions("could not be read"))));
        game.Quit();
    }
}

/// Once the game is past a screen, the database file alone holds the progress, and its log does not pile up.
TEST(StoredData, TheLogIsFoldedIntoTheDatabaseWhenTheScreenChanges)
{
    GameDriver game;
    game.Start();
    game.EnterAsGuest();
    const QString database = game.folders.Path("db1.box");
    EXPECT_EQ(QFileInfo(database + "-wal").size(), 0);

    const QTemporaryDir elsewhere;
    const QString copy = QDir(elsewhere.path()).filePath("db1.box");
    ASSERT_TRUE(QFile::copy(database, copy));
    EXPECT_GT(RowsIn(copy, "PlayerSessions"), 0) << "A copy of the file alone has the player.";
    game.Quit();
    EXPECT_FALSE(QFile::exists(database + "-wal"));
}

/// No build writes a version file that does not parse: the data is this build's, and no update empties what only an
/// update leaves to be fetched again, such as the progress of achievements.
TEST(StoredData, AVersionFileThatCannotBeReadIsThisBuilds)
{
    GameDriver game;
    game.Start();
    game.EnterAsGuest();
    SetAchievementProgress(game, 456);
    game.Quit();
    const CurrentBundleVersion& bundle = game.surroundings.bundle;
    const QString versionFile = game.folders.Path(bundle.FileName() + "_version.txt");
    const QByteArray ownVersion = IO::ReadAllBytes(versionFile);

    for (const QString& damaged : {QString(), QString("zz/yy"), bundle.version}) {
        SCOPED_TRACE(damaged.toStdString());
        IO::WriteAllText(versionFile, damaged);
        game.Start();
        game.EnterAsGuest();
        EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The version file is damaged.")));
        game.OpenMenu("achievements");
        EXPECT_EQ(game.TextOf("entry0/percentage"), "45%");
        game.Quit();
        EXPECT_EQ(IO::ReadAllBytes(versionFile), ownVersion);
    }
}

/// That build may run again; this one must leave it everything as it was.
TEST(StoredData, DataFromANewerBuildIsLeftAsItIs)
{
    GameDriver game;
    PlayOnce(game);
    const CurrentBundleVersion& bundle = game.surroundings.bundle;
    const QString versionFile = game.folders.Path(bundle.FileName() + "_version.txt");
    const QString database = game.folders.Path("db1.box");
    const QByteArray ownVersion = IO::ReadAllBytes(versionFile);
    const QByteArray ownData = IO::ReadAllBytes(database);
    const auto renameColumn = [&] {
        ASSERT_EQ(Ask(database, R"(ALTER TABLE "Scores" RENAME COLUMN "Score" TO "Points")", SQLITE_OPEN_READWRITE), 0);
    };

    const std::tuple<const char*, QString, std::function<void()>> cases[] = {
        {"a newer build", bundle.version + "/" + QString::number(bundle.build + 1), [] {}},
        {"a newer version", "9.0.0/1", [] {}},
        {"a changed table of a newer build", bundle.version + "/" + QString::number(bundle.build + 1), renameColumn},
    };
    for (const auto& [newer, version, change] : cases) {
        SCOPED_TRACE(newer);
        IO::WriteAllText(versionFile, version);
        change();
        const QByteArray data = IO::ReadAllBytes(database);
        const QStringList files = QDir(game.folders.persistentData).entryList(QDir::Files);

        ExpectRefusal(game, "saved by a newer version of the game");
        EXPECT_THAT(game.AllText("startUpFailure"), Mentions("--data-dir"));
        game.Quit();
        EXPECT_EQ(QString::fromUtf8(IO::ReadAllBytes(versionFile)), version);
        EXPECT_EQ(IO::ReadAllBytes(database), data);
        EXPECT_EQ(QDir(game.folders.persistentData).entryList(QDir::Files), files);

        IO::WriteAllBytes(versionFile, ownVersion);
        IO::WriteAllBytes(database, ownData);
    }
    game.Start();
    game.EnterAsGuest();
}

/// A column that a newer build added is that build's, also where no version file says so: the data is refused as a
/// newer version's, and neither the database, nor what it holds, nor the version file is changed.
TEST(StoredData, ANewerBuildsColumnIsRefusedAlsoWhereTheVersionFileIsLost)
{
    GameDriver game;
    PlayOnce(game);
    const CurrentBundleVersion& bundle = game.surroundings.bundle;
    const QString versionFile = game.folders.Path(bundle.FileName() + "_version.txt");
    const QString database = game.folders.Path("db1.box");
    const QByteArray ownVersion = IO::ReadAllBytes(versionFile);
    const QByteArray ownData = IO::ReadAllBytes(database);
    const auto atTheEnd = [&] { WithColumn(database, "Scores", -1); };
    const auto inTheMiddle = [&] { WithColumn(database, "Users", 1); };
    ASSERT_GT(RowsIn(database, "Users"), 0);

    const std::tuple<const char*, std::optional<QString>, std::function<void()>> cases[] = {
        {"lost, a column at the end", std::nullopt, atTheEnd},
        {"empty, a column at the end", QString(), atTheEnd},
        {"lost, a column in the middle of the accounts", std::nullopt, inTheMiddle},
        {"empty, a column in the middle of the accounts", QString(), inTheMiddle},
    };
    for (const auto& [versionAndColumn, version, change] : cases) {
        SCOPED_TRACE(versionAndColumn);
        change();
        if (version)
            IO::WriteAllText(versionFile, *version);
        else
            QFile::remove(versionFile);
        const QByteArray data = IO::ReadAllBytes(database);
        const std::int64_t accounts = RowsIn(database, "Users");

        game.Start();
        game.Wait(4);
        EXPECT_THAT(game.AllText("startUpFailure"), Mentions("saved by a newer version of the game"));
        EXPECT_THAT(TakeLogged(), testing::Contains(Mentions("saved by a newer version of the game")));
        game.Press("startUpFailure/quit");
        game.Step();
        game.Quit();
        EXPECT_EQ(IO::ReadAllBytes(database), data);
        EXPECT_EQ(RowsIn(database, "Users"), accounts);
        EXPECT_THAT(QDir(game.folders.persistentData).entryList({"db1 *"}), IsEmpty());
        EXPECT_EQ(IO::FileExists(versionFile), version.has_value());
        EXPECT_EQ(IO::ReadAllBytes(versionFile), version.value_or("").toUtf8());

        IO::WriteAllBytes(versionFile, ownVersion);
        IO::WriteAllBytes(database, ownData);
    }
    game.Start();
    game.EnterAsGuest();
}

/// Each folder in "stored_folders" is one that a player of an earlier build left, as `stored_folder` stores it: the
/// guest, a draft and the music turned off. An update keeps all three, and their play, and tells of no repair; so it
/// does where the accounts have a column that this build no longer has, wherever it stands.
TEST(StoredData, AnUpdateKeepsWhatAPlayerOfAnEarlierBuildStored)
{
    const QDir stored(SourcePath("tests/journeys/stored_folders"));
    const QStringList builds = stored.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(builds.isEmpty());
    for (const QString& build : builds) {
        for (const int dropped : {-2, 0, 1, -1}) {
            SCOPED_TRACE(build.toStdString() + ", the dropped column at " + std::to_string(dropped));
            GameDriver game;
            CurrentBundleVersion& bundle = game.surroundings.bundle;
            const QByteArray version = IO::ReadAllBytes(stored.filePath(build + "/version.txt"));
            // The build under test is always a later one, also where it is the build that stored the folder.
            bundle.build = std::max(bundle.build, version.split('/').value(1).toInt() + 1);
            ASSERT_FALSE(SymanticVersion(QString::fromUtf8(version.split('/')[0])) > SymanticVersion(bundle.version));
            QDir().mkpath(game.folders.persistentData);
            IO::WriteAllBytes(game.folders.Path(bundle.FileName() + "_version.txt"), version);
            const QString database = game.folders.Path("db1.box");
            DatabaseFromText(QString::fromUtf8(IO::ReadAllBytes(stored.filePath(build + "/db1.sql"))), database);
            if (dropped > -2)
                WithColumn(database, "Users", dropped);
            const std::int64_t playLog = RowsIn(database, "PlayerSessions");
            const std::int64_t accounts = RowsIn(database, "Users");
            ASSERT_GT(playLog, 0);

            game.Start();
            game.WaitForScreen("Introduction");
            EXPECT_FALSE(game.IsShown("dataRepair"));
            EXPECT_THAT(TakeLogged(), IsEmpty());
            game.EnterAsGuest();
            const auto drafts = game.Service<ICustomMissionRepository>().All();
            EXPECT_EQ(std::ranges::count(drafts, "Quay draft", &CustomMission::Name), 1);
            EXPECT_FALSE(game.Service<Platform::Audio>().IsMusicPlaying());
            game.Quit();
            EXPECT_EQ(RowsIn(database, "Users"), accounts);
            EXPECT_EQ(Ask(database, R"(SELECT count(*) FROM pragma_table_info('Users') WHERE name = 'Nickname')"), 0);
            EXPECT_GT(RowsIn(database, "PlayerSessions"), playLog);
            EXPECT_EQ(IO::ReadAllBytes(game.folders.Path(bundle.FileName() + "_version.txt")),
                bundle.version.toUtf8() + "/" + QByteArray::number(bundle.build));
        }
    }
}

/// A game that was killed leaves its lock; on a disk that is now full or cannot be written, that is what is named.
TEST(StoredData, ALockThatAKilledGameLeftIsNoGameRunning)
{
    QProcess killed;
    killed.start("true");
    ASSERT_TRUE(killed.waitForStarted());
    const QByteArray process = QByteArray::number(killed.processId());
    ASSERT_TRUE(killed.waitForFinished());

    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull ? "full disk" : "folder that cannot be written");
        GameDriver game;
        const QString lockFile = game.folders.Path("hexharbour.lock");
        game.Start();
        game.EnterAsGuest();
        QByteArray lock = IO::ReadAllBytes(lockFile);
        game.Quit();
        IO::WriteAllBytes(lockFile, lock.replace(0, lock.indexOf('\n'), process));
        {
            const std::optional<FullDisk> fullDisk = isFull ? std::optional<FullDisk>(1) : std::nullopt;
            const std::optional<ReadOnlyFolder> readOnly =
                isFull ? std::nullopt : std::optional<ReadOnlyFolder>(game.folders.persistentData);
            game.Start();
            game.Wait(4);
            const QString said = game.AllText("startUpFailure");
            EXPECT_THAT(said, Mentions(isFull ? "There is no room left on the disk." : "cannot be written to"));
            EXPECT_THAT(said, testing::Not(Mentions("already running")));
            TakeLogged();
            game.Quit();
        }
    }

    // Killed as it wrote its lock, a game leaves it empty; a start that is making its lock leaves it so only for a
    // moment.
    GameDriver game;
    QDir().mkpath(game.folders.persistentData);
    QFile lock(game.folders.Path("hexharbour.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    lock.close();
    game.Start();
    game.EnterAsGuest();
}

/// Whatever the umask, no one else can enter the folders that the game makes, nor read or place files there.
TEST(StoredData, WhatTheGameCreatesIsForItsOwnerOnly)
{
    GameDriver game;
    const QString above = game.folders.Path("above");
    game.surroundings.folders.persistentData = above + "/data/hexharbour";
    const mode_t umaskBefore = umask(0);
    game.Start();
    game.EnterAsGuest();
    umask(umaskBefore);

    QStringList open;
    QDirIterator entries(game.folders.persistentData,
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        struct stat status {};
        lstat(QFile::encodeName(path).constData(), &status);
        if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && !S_ISLNK(status.st_mode))
            open << QDir(game.folders.persistentData).relativeFilePath(path)
                    + QString(" %1").arg(status.st_mode & 0777, 3, 8);
    }
    EXPECT_THAT(open, IsEmpty());
    ASSERT_TRUE(QFile::exists(game.surroundings.folders.persistentData + "/hexharbour.lock"));
}

} // namespace

/*
 * Runs the migration, first copy and repair of a SQLite notes database on real files in test
 * folders. The fixture writes a shipped file and, through Install, a player's file with one table
 * for each migration type, all rows stored in an older record layout. A test then starts a
 * connection factory with some version and build, receives the unopened connection in a callback,
 * and reads the texts back through Stored. The noted version, the working file, its log and its
 * side files carry state from one start to the next, so loops that start more than once put these
 * back between rounds.
 */
#include "framework/database/Connection.h"
#include "framework/database/ConnectionFactories.h"
#include "framework/database/MigrationManager.h"
#include "framework/util/IO.h"
#include "platform/Log.h"
#include "platform/json/JsonForm.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <sqlite3.h>

using namespace Corvane::Framework;
using namespace Testing;
using Platform::Database;
using Platform::Record;
using enum MigrationType;
namespace IO = Utilities::IO;

namespace {

// The number is the enumerator's value, so the messages that quote "Notes3" for MergePreferOld and
// "Notes5" for Manual hold only while the enum keeps its order.
QString TableOf(MigrationType type)
{
    return "Notes" + QString::number(static_cast<int>(type));
}

/// As the installed version stored it.
struct OldNote : IState {
    Guid id;
    QString text;

    static void Describe(Record<OldNote>& record)
    {
        // The index on Text refuses two notes of equal text in one table. The "clash" case below
        // rests on that: keys 1 and 4 differ, but both texts are "own". Test data therefore needs
        // distinct texts within a table.
        record.Field("Id", &OldNote::id, PrimaryKeyAttribute()).Field("Text", &OldNote::text, IndexAttribute{true});
    }
};

template <MigrationType Type>
struct Note : OldNote {
    // The stored files have no such column, because they are written as OldNote. A row carried
    // over from them takes this default, which a test counts with Pages == 7.
    int pages = 7;

    static void Describe(Record<Note>& record)
    {
        record.Mark(TableAttribute{TableOf(Type)}).Mark(MigrateAttribute{Type});
        // Inherit brings in Id and Text from the older record, so Pages is the only difference
        // between the stored layout and the current one. The word template is needed because
        // Record<Note> depends on the template's parameter.
        record.template Inherit<OldNote>().Field("Pages", &Note::pages);
    }
};

// Merges one pair of rows that share a key. With the fixture's data, key 1 exists only in the
// player's file, key 2 in both and key 3 only in the shipped one, so the three calls cover each
// combination.
struct ManualNote : Note<Manual>, IManualMigratable<ManualNote> {
    std::shared_ptr<ManualNote> Migrate(const std::shared_ptr<ManualNote>& oldRecord,
        const std::shared_ptr<ManualNote>& newRecord, SymanticVersion oldVersion, SymanticVersion newVersion) override
    {
        // Returning null leaves the row out. The player's "own", key 1, has no shipped partner and
        // so is missing from the migrated table.
        if (!newRecord)
            return nullptr;
        // Key 2 gives "shipped+edited". Key 3 has no old row and gives "new 1.0.0>1.0.0": the
        // build is not part of these versions, so both sides read alike when only the build rises.
        newRecord->text +=
            oldRecord ? "+" + oldRecord->text : " " + oldVersion.ToString() + ">" + newVersion.ToString();
        return newRecord;
    }

    static void Describe(Record<ManualNote>& record)
    {
        // Inherits from OldNote and not from Note, so this table has no Pages column.
        record.Mark(TableAttribute{TableOf(Manual)}).Mark(MigrateAttribute{Manual}).Inherit<OldNote>();
    }
};

constexpr MigrationType AllTypes[]{NoMigrate, MigrateOld, MigrateNew, MergePreferOld, MergePreferNew, Manual};

AnyRecord NewNote(uint number, const QString& text)
{
    const auto note = std::make_shared<OldNote>();
    // Only the first part of the Guid is set, so equal numbers in the shipped and the player's
    // file are the same note to a merge. Guid(1, 0, ...) further down is the key of "own".
    note->id.data1 = number;
    note->text = text;
    return note;
}

std::shared_ptr<Connection> OpenNotes(const QString& folder, const QString& table)
{
    const auto connection = Connection::InFolder(folder);
    // The table is registered before the connection opens, with the old layout under a name the
    // caller picks. That is how one record type fills the tables of all the migration types.
    ModelFactory(*connection).CreateTable(RecordTypeOf<OldNote>(), table, "Id");
    connection->Open();
    return connection;
}

void Store(const QString& folder, const QString& table, const AnyRecords& notes)
{
    // Replace overwrites a row of the same key and leaves the others: storing key 2 as "edited"
    // over "shipped" and "new" gives "edited" and "new". A failed ASSERT returns from this
    // function only, and the calling test runs on.
    ASSERT_TRUE(OpenNotes(folder, table)->Box()->Replace(RecordTypeOf<OldNote>(), table, notes));
}

QStringList Texts(const AutoBox& box, MigrationType type)
{
    QStringList texts;
    // The query sets no order, so the lists that tests expect follow the order in which the rows
    // were written. A merge that prefers new rows gives "shipped", "new", "own", although "own"
    // has the lowest key.
    for (const RecordMap& note : box.Select("from " + TableOf(type)))
        texts.append(note.at("Text").As<QString>());
    return texts;
}

/// Ships two notes in a table of each migration type.
struct Factories : testing::Test {
    Factories()
    {
        // Has to be set before the first Store and before a factory receives the folders.
        // ShippedPath spells out the same folder name, so the two must change together.
        folders.shippedAssets = folders.Path("shipped");
        for (const MigrationType type : AllTypes)
            Store(folders.shippedAssets, TableOf(type), {NewNote(2, "shipped"), NewNote(3, "new")});
    }

    /// The player's file, of version 1.0.0 and build 1: one note of their own, and one with a shipped key.
    void Install()
    {
        // Loading a version where none is noted writes the note "1.0.0/1", against which a later
        // start compares its own. Where a note exists it stays, so a loop that calls Install again
        // must first remove the version file.
        Version("1.0.0", 1);
        for (const MigrationType type : AllTypes)
            Store(folders.persistentData, TableOf(type), {NewNote(1, "own"), NewNote(2, "edited")});
    }

    // Stands for a start of the program with that version and build. The service is built anew in
    // the same optional, so a reference from an earlier call must not be relied on to keep its old
    // version.
    VersionService& Version(const QString& text, int build)
    {
        version.emplace(CurrentBundleVersion{"com.corvane.test", text, build}, folders).Load([] {});
        return *version;
    }

    // Lets a test pass a temporary factory, which lives until the caller's statement ends. Inside,
    // the named parameter is an lvalue, so the call goes to the overload below and not back here.
    // Factories that finish in a later frame must be kept in a variable instead.
    void Start(IConnectionFactory&& factory, VersionService& service) { Start(factory, service); }
    void Start(IConnectionFactory& factory, VersionService& service)
    {
        // Lets go of the previous connection before the factory works on the files. It also makes
        // an empty connection afterwards mean that the callback has not come, which the failure
        // tests check.
        connection.reset();
        factory.Create(service, [this](const std::shared_ptr<IConnection>& made) {
            // The exchange yields the value held before, so a second call of the callback within
            // one start fails here.
            EXPECT_FALSE(std::exchange(connection, made));
            // A connection is handed over unopened. Stored opens it, which allows a test to
            // compare the files' bytes before that.
            EXPECT_EQ(made->Box(), nullptr);
        });
    }

    // Against the note that Install leaves, only the build rises, from 1 to 2, which is enough to
    // migrate.
    void Update() { Start(DefaultConnectionFactory(folders, types), Version("1.0.0", 2)); }

    QStringList Stored(MigrationType type) const
    {
        // May run several times on one connection: opening it again keeps the box it has, as the
        // first test checks.
        Platform::Required(connection, "connection").Open();
        return Texts(*connection->Box(), type);
    }

    QString WorkingPath() const { return folders.Path("db1.box"); }
    QString ShippedPath() const { return folders.Path("shipped/db1.box"); }
    // The name is the bundle identifier with its dots turned into underscores.
    QString VersionPath() const { return folders.Path("com_corvane_test_version.txt"); }

    TestFolders folders;
    Platform::FrameLoop loop;
    // ManualNote has to stay last, because a fault below swaps types.back() for a record that
    // lacks the Migrate method.
    RecordTypes types{&RecordTypeOf<Note<NoMigrate>>(), &RecordTypeOf<Note<MigrateOld>>(),
        &RecordTypeOf<Note<MigrateNew>>(), &RecordTypeOf<Note<MergePreferOld>>(), &RecordTypeOf<Note<MergePreferNew>>(),
        &RecordTypeOf<ManualNote>()};
    std::optional<VersionService> version;
    // Declared after the folders, the loop and the version service, so it is destroyed before
    // them.
    std::shared_ptr<IConnection> connection;
};

} // namespace

TEST_F(Factories, TheFirstRunCopiesInTheNextFrameAndLaterRunsLoadAtOnce)
{
    // The first start delivers nothing until frames are stepped. Once a working file exists, the
    // second start delivers without a step, and the edit made in between proves that the shipped
    // file was not copied over it.
    AndroidConnectionFactory factory(loop, folders, types);
    Start(factory, Version("1.0.0", 1));
    EXPECT_FALSE(connection);
    StepFrames(loop, 2);
    ASSERT_TRUE(connection);
    EXPECT_EQ(IO::ReadAllBytes(WorkingPath()), IO::ReadAllBytes(ShippedPath()));

    Store(folders.persistentData, TableOf(NoMigrate), {NewNote(2, "edited")});
    Start(factory, Version("1.0.0", 1));
    EXPECT_THAT(Stored(NoMigrate), ElementsAre("edited", "new"));

    const AutoBox* box = connection->Box();
    connection->Open();
    EXPECT_EQ(connection->Box(), box);
    // The temporary manager ends with this statement and closes the connection as it goes, so the
    // box is null on the next line.
    ConnectionManager{loop, *connection};
    EXPECT_EQ(connection->Box(), nullptr);
}

TEST_F(Factories, TheBrowserWorksInTheBundlesFolderAndTheEditorOnTheShippedFile)
{
    WebGLConnectionFactory browser(loop, folders, {"com.corvane.test"}, types);
    for (const int build : {1, 2}) {
        Start(browser, Version("1.0.0", build));
        StepFrames(loop, 2);
        // Build 1 is a first run and copies the shipped notes. Build 2 is an update, which leaves
        // the NoMigrate table empty.
        EXPECT_EQ(Stored(NoMigrate).isEmpty(), build == 2);
    }
    EXPECT_TRUE(IO::FileExists(folders.Path("com_corvane_test/db1.box")));
    EXPECT_FALSE(IO::FileExists(WorkingPath()));

    EditorConnectionFactory(folders).Create(*version, nullptr);
    const auto first = EditorConnectionSingleton::connection;
    Start(EditorConnectionFactory(folders), *version);
    // The editor's connection is static and would outlive this test, so the exchange compares it
    // and clears it in one step. Both calls of Create must yield the same connection.
    EXPECT_EQ(std::exchange(EditorConnectionSingleton::connection, nullptr), first);
    EXPECT_EQ(connection, first);
    EXPECT_THAT(Stored(NoMigrate), ElementsAre("shipped", "new"));
}

TEST_F(Factories, OnlyAHigherVersionOrBuildMigrates)
{
    Version("1.2.0", 5);
    // Each case is compared with the noted 1.2.0 build 5, because loading does not overwrite that
    // note. 1.10.0 is higher since 10 exceeds 2 as a number, though not as text. 1.1.0 with build
    // 6 migrates on its build alone.
    const std::tuple<const char*, int, bool> cases[]{
        {"1.2.0", 5, false}, {"1.1.9", 4, false}, {"1.10.0", 4, true}, {"1.1.0", 6, true}};
    for (const auto& [text, build, migrates] : cases)
        EXPECT_EQ(MigrationManager::NeedMigrate(Version(text, build)), migrates) << text;
}

TEST_F(Factories, ARaisedBuildNumberCarriesEachTableOverByItsType)
{
    Install();
    // No record type names this table, so the update must leave it out of the new file.
    Store(folders.persistentData, "Forgotten", {NewNote(1, "own")});
    Update();

    // The player has keys 1 "own" and 2 "edited", the shipped file 2 "shipped" and 3 "new". Key 2
    // is the one in conflict: MergePreferOld keeps "edited", MergePreferNew keeps "shipped", and
    // both take over keys 1 and 3.
    EXPECT_THAT(Stored(NoMigrate), IsEmpty());
    EXPECT_THAT(Stored(MigrateOld), ElementsAre("own", "edited"));
    EXPECT_THAT(Stored(MigrateNew), ElementsAre("shipped", "new"));
    EXPECT_THAT(Stored(MergePreferOld), ElementsAre("own", "edited", "new"));
    EXPECT_THAT(Stored(MergePreferNew), ElementsAre("shipped", "new", "own"));
    EXPECT_THAT(Stored(Manual), ElementsAre("shipped+edited", "new 1.0.0>1.0.0"));
    EXPECT_EQ(connection->Box()->SelectCount("from " + TableOf(MigrateOld) + " where Pages == ?", {7}), 2);
    EXPECT_FALSE(connection->Box()->Schema().contains("Forgotten"));
    EXPECT_EQ(IO::ReadAllBytes(VersionPath()), "1.0.0/2");
}

/// An older build's column that this build no longer has, wherever it stands, is left out by name in an update, and
/// the rest of its table is carried over. In a repair, its table counts among those that are not whole.
TEST_F(Factories, AColumnThatThisBuildDroppedIsLeftOutByName)
{
    // Rebuilds each table with an extra Colour column at the place that the layout gives it, and
    // copies the rows by column name. The final checkpoint moves everything from the log into the
    // main file, whose bytes are then damaged directly.
    const auto withDropped = [&](const QString& columns) {
        QString sql;
        for (const MigrationType type : AllTypes)
            sql +=
                QString(R"(CREATE TABLE "Old" (%2); INSERT INTO "Old" ("Id", "Text", "Colour") )"
                        R"(SELECT "Id", "Text", 'red' FROM "%1"; DROP TABLE "%1"; ALTER TABLE "Old" RENAME TO "%1"; )")
                    .arg(TableOf(type), columns);
        sqlite3* database = nullptr;
        sqlite3_open_v2(qUtf8Printable(WorkingPath()), &database, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(
            sqlite3_exec(database, qUtf8Printable(sql + "PRAGMA wal_checkpoint(TRUNCATE)"), nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(database);
    };
    // Colour stands first, in the middle and last. Copying by position would put "red" or a key
    // into the wrong column in some of these, where copying by name does not.
    const char* const layouts[] = {
        R"("Colour" TEXT, "Id" BLOB NOT NULL PRIMARY KEY, "Text" TEXT)",
        R"("Id" BLOB NOT NULL PRIMARY KEY, "Colour" TEXT, "Text" TEXT)",
        R"("Id" BLOB NOT NULL PRIMARY KEY, "Text" TEXT, "Colour" TEXT)",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        for (const bool isDamaged : {false, true}) {
            // The connection goes before its files do. The version file is among those removed,
            // since Install would otherwise leave the note at 1.0.0/2 and the next start would not
            // be an update. Only files are listed, so the shipped folder stays.
            connection.reset();
            for (const QString& file : QDir(folders.persistentData).entryList(QDir::Files))
                QFile::remove(folders.Path(file));
            Install();
            withDropped(layout);
            // Byte 19 is the header's read version. SQLite refuses a file whose value is above 2,
            // while the rows themselves stay as they were.
            if (isDamaged)
                IO::WriteAllBytes(WorkingPath(), IO::ReadAllBytes(WorkingPath()).replace(19, 1, "\x03"));
            DefaultConnectionFactory factory(folders, types);
            Start(factory, Version("1.0.0", 2));
            EXPECT_THAT(Stored(MigrateOld), ElementsAre("own", "edited"));
            EXPECT_THAT(Stored(MergePreferOld), ElementsAre("own", "edited", "new"));
            EXPECT_THAT(Stored(MergePreferNew), ElementsAre("shipped", "new", "own"));
            EXPECT_THAT(Stored(Manual), ElementsAre("shipped+edited", "new 1.0.0>1.0.0"));
            EXPECT_FALSE(connection->Box()->Schema().at(TableOf(MigrateOld)).columns.contains("Colour"));
            if (isDamaged) {
                // NoMigrate and MigrateNew are not listed, as an update takes no rows of theirs
                // from the player's file.
                EXPECT_THAT(factory.Repair().lostTables,
                    ElementsAre(
                        TableOf(MigrateOld), TableOf(MergePreferOld), TableOf(MergePreferNew), TableOf(Manual)));
                EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));
            } else {
                EXPECT_TRUE(factory.Repair().IsEmpty());
                EXPECT_THAT(TakeLogged(), IsEmpty());
            }
        }
    }
}

TEST_F(Factories, TablesThatAreNewInThisVersionAreNoFailure)
{
    // Notes the same build that Update uses, so only the version rises, from 0.9.0 to 1.0.0.
    Version("0.9.0", 2);
    // Storing no notes still creates the player's file with one table. None of the record types'
    // tables is in it, so each of them is new to this player.
    Store(folders.persistentData, "Forgotten", {});
    Update();
    EXPECT_THAT(Stored(MigrateOld), IsEmpty());
    EXPECT_THAT(Stored(MergePreferOld), ElementsAre("shipped", "new"));
    // With no old rows, Migrate gets a null oldRecord and appends the two versions.
    EXPECT_THAT(Stored(Manual), testing::Contains("new 0.9.0>1.0.0"));
}

/// A table that only one of the two files has is carried over from that one, and the log says so.
TEST_F(Factories, TheLogSaysWhichFileLacksATableAndWhatIsCarriedOver)
{
    const QString table = TableOf(MergePreferOld);
    const auto drop = [&](const QString& folder) {
        sqlite3* database = nullptr;
        sqlite3_open_v2(qUtf8Printable(Database::PathIn(folder)), &database, SQLITE_OPEN_READWRITE, nullptr);
        const QString sql = QString(R"(DROP TABLE "%1"; PRAGMA wal_checkpoint(TRUNCATE))").arg(table);
        EXPECT_EQ(sqlite3_exec(database, qUtf8Printable(sql), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    };
    // Dropping the table changes the shipped file itself, so its bytes are kept here and written
    // back at the end of each round.
    const QByteArray shipped = IO::ReadAllBytes(ShippedPath());
    const std::tuple<QString, QStringList, QString> cases[] = {
        {folders.shippedAssets, {"own", "edited"},
            "The shipped data has no table \"Notes3\"; the player's is carried over."},
        {folders.persistentData, {"shipped", "new"},
            "The player's data has no table \"Notes3\"; the shipped one is carried over."},
    };
    for (const auto& [lacking, kept, said] : cases) {
        SCOPED_TRACE(said.toStdString());
        // Without the note and the working file, Install starts again from 1.0.0/1. The note of
        // the round before reads 1.0.0/2, at which Update would not migrate.
        QFile::remove(VersionPath());
        QFile::remove(WorkingPath());
        Install();
        drop(lacking);
        QStringList log;
        // The subscription is held in a variable so that it lasts through Update.
        const auto listening =
            Platform::Log::MessageReceived().Subscribe([&](auto, const QString& line) { log.append(line); });
        Update();
        EXPECT_EQ(Stored(MergePreferOld), kept);
        EXPECT_THAT(log, ElementsAre(said));
        connection.reset();
        IO::WriteAllBytes(ShippedPath(), shipped);
    }
}

TEST_F(Factories, AFailureAtAnyStepLeavesTheOldFileAndVersion)
{
    Install();
    // The long text makes the migrated file larger than the player's. A disk that is full at the
    // size of the player's file then fails the write of the result.
    Store(folders.shippedAssets, TableOf(MigrateNew), {NewNote(4, QString(100'000, 'x'))});
    const QByteArray working = IO::ReadAllBytes(WorkingPath());
    const QByteArray shipped = IO::ReadAllBytes(ShippedPath());
    const RecordTypes soundTypes = types;
    std::optional<FullDisk> fullDisk;

    const auto shipUnreadableRow = [&] {
        // Puts a text where the key column should hold a Guid. The row goes in through a raw
        // transaction, since a record could not carry such a key.
        const auto notes = OpenNotes(folders.shippedAssets, TableOf(MigrateNew));
        Platform::Transaction transaction(notes->Box()->GetDatabase());
        transaction.Put(Platform::Transaction::Write::Insert, TableOf(MigrateNew), {}, {"Id"}, {"no Guid"});
        transaction.Commit();
    };
    // Each pair names a part of the expected message and the action that causes it. The actions
    // touch the shipped file, the record types or the disk, but never the player's file, so the
    // bytes taken above stay the measure for every round.
    const std::pair<const char*, std::function<void()>> faults[]{
        {"missing or damaged", [&] { QFile::remove(ShippedPath()); }},
        {"missing or damaged", [&] { IO::WriteAllText(ShippedPath(), "<html>Not found</html>"); }},
        {"missing or damaged", [&] { IO::WriteAllBytes(ShippedPath(), shipped.first(shipped.size() / 2)); }},
        {"table attribute not found", [&] { types.push_back(&RecordTypeOf<OldNote>()); }},
        {"another kind", shipUnreadableRow},
        {"clash", [&] { Store(folders.shippedAssets, TableOf(MergePreferNew), {NewNote(4, "own")}); }},
        {"Implement IManualMigratable on the set: Notes5", [&] { types.back() = &RecordTypeOf<Note<Manual>>(); }},
        {"cannot be written", [&] { fullDisk.emplace(working.size()); }},
    };
    for (const auto& [message, inject] : faults) {
        SCOPED_TRACE(message);
        inject();
        const QString failure = FailureOf([this] { Update(); });
        // The disk must take writes again before the shipped file is put back at the end of the
        // round.
        fullDisk.reset();
        EXPECT_THAT(failure, Mentions(message));
        EXPECT_FALSE(connection);
        EXPECT_TRUE(IO::ReadAllBytes(WorkingPath()) == working);
        EXPECT_EQ(IO::ReadAllBytes(VersionPath()), "1.0.0/1");
        // Only the database and the version file may remain, so an unfinished new file left behind
        // would be noticed.
        EXPECT_EQ(QDir(folders.persistentData).entryList(QDir::Files).size(), 2);
        IO::WriteAllBytes(ShippedPath(), shipped);
        types = soundTypes;
    }
    // After all the failures the note still says build 1, so the same update runs again and now
    // succeeds.
    Update();
    EXPECT_THAT(Stored(MigrateOld), ElementsAre("own", "edited"));
}

/// The damaged file is put aside as it was, and the start goes on with what could be read of it, at any build.
TEST_F(Factories, ADamagedWorkingCopyIsPutAsideAndRebuiltFromWhatCanBeRead)
{
    Install();
    const QString preferred = TableOf(MergePreferOld);
    sqlite3* reader = nullptr;
    sqlite3_open_v2(qUtf8Printable(WorkingPath()), &reader, SQLITE_OPEN_READWRITE, nullptr);
    // Gives the schema an index whose definition can be damaged apart from its table's. The
    // checkpoint brings it into the main file, so the bytes read next are complete.
    const QString indexing =
        QString(R"(CREATE INDEX "index %1.Text" ON "%1" ("Text"); PRAGMA wal_checkpoint(TRUNCATE))").arg(preferred);
    ASSERT_EQ(sqlite3_exec(reader, qUtf8Printable(indexing), nullptr, nullptr, nullptr), SQLITE_OK);
    const QByteArray installed = IO::ReadAllBytes(WorkingPath());
    sqlite3_stmt* page = nullptr;
    sqlite3_prepare_v2(reader, "SELECT rootpage FROM sqlite_schema WHERE name = ?", -1, &page, nullptr);
    sqlite3_bind_text(page, 1, qUtf8Printable(TableOf(MigrateOld)), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(page), SQLITE_ROW);
    constexpr int PageSize = 4096;
    QByteArray oneTableLost = installed;
    // SQLite numbers pages from 1, so a root page of 3 begins at byte (3 - 1) * 4096 = 8192.
    // Filling that whole page loses the one table and leaves the rest readable.
    oneTableLost.replace((sqlite3_column_int(page, 0) - 1) * PageSize, PageSize, QByteArray(PageSize, 'x'));
    sqlite3_finalize(page);
    // Tables of no record fill the later pages of the schema, and the last of them is lost.
    QString padding;
    // A hundred definitions do not fit on the first page, so the schema spreads over several. The
    // bytes in installed were read before this and hold none of these tables.
    for (int table = 0; table < 100; ++table)
        padding += QString(R"(CREATE TABLE "Padding%1" ("Text" TEXT); )").arg(table);
    padding += "PRAGMA wal_checkpoint(TRUNCATE)";
    ASSERT_EQ(sqlite3_exec(reader, qUtf8Printable(padding), nullptr, nullptr, nullptr), SQLITE_OK);
    const char* const lastOfSchema =
        "SELECT max(pageno) FROM dbstat WHERE name = 'sqlite_schema' AND pagetype = 'leaf'";
    sqlite3_prepare_v2(reader, lastOfSchema, -1, &page, nullptr);
    ASSERT_EQ(sqlite3_step(page), SQLITE_ROW);
    // The schema's last leaf must lie beyond page 1. Filling page 1 would destroy the file's
    // header too, which is a different kind of damage.
    ASSERT_GT(sqlite3_column_int(page, 0), 1);
    QByteArray schemaPageLost = IO::ReadAllBytes(WorkingPath());
    schemaPageLost.replace((sqlite3_column_int(page, 0) - 1) * PageSize, PageSize, QByteArray(PageSize, 'x'));
    sqlite3_finalize(page);
    sqlite3_close(reader);

    // Where the schema does not parse, the player's tables are read by the definitions of the shipped file.
    const auto garbled = [&](const QString& definition) {
        QByteArray bytes = installed;
        const QByteArray text = definition.toUtf8();
        EXPECT_TRUE(bytes.contains(text));
        // Changes one byte within the keyword, so "CREATE TABLE" becomes "CREATE T#BLE" and
        // "CREATE INDEX" becomes "CREATE I#DEX". The length stays the same, so nothing else in the
        // file moves.
        return bytes.replace(text, QByteArray(text).replace(8, 1, "#"));
    };
    const QByteArray index = garbled(QString(R"(CREATE INDEX "index %1.Text")").arg(preferred));
    QByteArray indexAndTable = index;
    // The page of x's in oneTableLost marks where MigrateOld's root page lies, so the same page is
    // lost here in addition to the garbled index.
    indexAndTable.replace(oneTableLost.indexOf(QByteArray(PageSize, 'x')), PageSize, QByteArray(PageSize, 'x'));
    // SQLite reads nothing of a file whose header's fixed fields are damaged, where a copy with them set back reads.
    const auto header = [&](int at, const QByteArray& bytes) {
        return QByteArray(installed).replace(at, bytes.size(), bytes);
    };
    // A column's name with a changed byte still parses, and the check passes it.
    const auto misnamed = [&](const QString& table) {
        QByteArray bytes = installed;
        const qsizetype definition = bytes.indexOf(QString(R"(CREATE TABLE "%1")").arg(table).toUtf8());
        const qsizetype column = bytes.indexOf(R"("Text")", definition);
        EXPECT_GE(definition, 0);
        // Counted from the opening quote, place 4 is the last letter, so "Text" becomes "Texf".
        // The search starts at the table's own definition and cannot hit another table's column.
        return bytes.replace(column + 4, 1, "f");
    };
    // The list of tables holds each table's name twice beside its definition, which names it too: SQLite refuses a
    // schema where they disagree, so a changed byte in any of them is a schema that does not parse.
    const auto listedAs = [&](const QString& table, int which) {
        QByteArray bytes = installed;
        const qsizetype entry = bytes.indexOf(("table" + table + table).toUtf8());
        const qsizetype definition = bytes.indexOf(QString(R"(CREATE TABLE "%1")").arg(table).toUtf8(), entry);
        EXPECT_GE(entry, 0);
        // A schema entry runs "table", name, table's name, so Notes3 reads "tableNotes3Notes3".
        // With 0 the change falls at entry + 5, with 1 at entry + 5 + 6, and with 2 at place 14 of
        // the definition, just after CREATE TABLE and the opening quote. Each turns an N into #.
        return bytes.replace(which < 2 ? entry + 5 + which * table.size() : definition + 14, 1, "#");
    };

    // Each entry holds the damage's name, the file's bytes, the texts expected in the
    // MergePreferOld table and the tables expected as lost. "shipped" and "new" mean that nothing
    // could be read. Byte strings that contain zeros are given their length, since a plain literal
    // would end at the first zero.
    const std::tuple<const char*, QByteArray, QStringList, QStringList> damages[] = {
        {"one table", oneTableLost, {"own", "edited", "new"}, {TableOf(MigrateOld)}},
        {"the definition of a table", garbled(QString(R"(CREATE TABLE "%1")").arg(preferred)), {"own", "edited", "new"},
            {}},
        {"the definition of a shipped table", garbled(QString(R"(CREATE TABLE "%1")").arg(TableOf(MigrateNew))),
            {"own", "edited", "new"}, {}},
        {"the definition of an index", index, {"own", "edited", "new"}, {}},
        {"the definition of an index, and a table", indexAndTable, {"own", "edited", "new"}, {TableOf(MigrateOld)}},
        {"the last page of the schema", schemaPageLost, {"own", "edited", "new"}, {}},
        {"the header's magic", header(0, "SQLite format 9"), {"own", "edited", "new"}, {}},
        {"the header's write version", header(18, "\x7f"), {"own", "edited", "new"}, {}},
        {"the header's read version", header(19, "\x03"), {"own", "edited", "new"}, {}},
        {"the header's payload fractions", header(21, QByteArray(3, '\0')), {"own", "edited", "new"}, {}},
        {"the header's schema format", header(44, QByteArray("\0\0\0\x05", 4)), {"own", "edited", "new"}, {}},
        {"a column's name", misnamed(preferred), {"own", "edited", "new"}, {}},
        {"a column's name in a shipped table", misnamed(TableOf(MigrateNew)), {"own", "edited", "new"}, {}},
        {"a table's name in its definition", listedAs(preferred, 2), {"own", "edited", "new"}, {}},
        {"a table's name in the list of tables", listedAs(preferred, 0), {"own", "edited", "new"}, {}},
        {"the name of a table's table in the list of tables", listedAs(preferred, 1), {"own", "edited", "new"}, {}},
        {"the header's count of pages", header(28, QByteArray("\0\0\0\x02", 4)), {"own", "edited", "new"}, {}},
        {"the header's page size", header(16, QByteArray("\x02\x00", 2)), {"own", "edited", "new"}, {}},
        {"the header's page size, as none", header(16, QByteArray("\x12\x34", 2)), {"own", "edited", "new"}, {}},
        {"the header's text encoding", header(56, QByteArray("\0\0\0\x02", 4)), {"own", "edited", "new"}, {}},
        {"garbage", QByteArray(8192, 'x'), {"shipped", "new"}, {}},
        {"empty", {}, {"shipped", "new"}, {}},
    };
    // Build 1 is a repair alone, build 2 a repair together with an update.
    for (const int build : {1, 2}) {
        for (const auto& [damage, bytes, preferringOld, lost] : damages) {
            SCOPED_TRACE(damage);
            // The round before may have noted build 2, and without this reset the next start would
            // not count as an update.
            IO::WriteAllText(VersionPath(), "1.0.0/1");
            IO::WriteAllBytes(WorkingPath(), bytes);
            DefaultConnectionFactory factory(folders, types);
            Start(factory, Version("1.0.0", build));
            EXPECT_EQ(Stored(MergePreferOld), preferringOld);
            // A repair within one version keeps what an update would leave to be fetched again.
            const QStringList carried = build == 1 ? QStringList{"own", "edited"} : QStringList{};
            // If nothing could be read, the table holds the shipped notes at either build.
            // Otherwise build 1 keeps "own" and "edited", and build 2 leaves it empty, as an
            // update does.
            EXPECT_EQ(Stored(NoMigrate), preferringOld.contains("shipped") ? preferringOld : carried);
            if (!factory.Repair().readTables.isEmpty()) {
                EXPECT_EQ(factory.Repair().lostTables, lost);
            }
            EXPECT_EQ(IO::ReadAllBytes(factory.Repair().keptCopy), bytes);
            EXPECT_EQ(IO::ReadAllBytes(VersionPath()), "1.0.0/" + QByteArray::number(build));
            EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));

            // Until the player has seen it, every start tells of it.
            const DatabaseRepair& told = factory.Repair();
            DefaultConnectionFactory next(folders, types);
            Start(next, Version("1.0.0", build));
            // A second factory has to report the same repair from what is stored on disk. The
            // comparison refers to the first factory's result, which must still exist here.
            EXPECT_EQ(std::tie(next.Repair().keptCopy, next.Repair().readTables, next.Repair().lostTables),
                std::tie(told.keptCopy, told.readTables, told.lostTables));
            // Marking the repair as seen ends the notice but does not delete the kept copy. The
            // test removes that itself before it checks that two files remain.
            next.Repair().Seen();
            EXPECT_TRUE(next.Repair().IsEmpty());
            connection.reset();
            QFile::remove(told.keptCopy);
            EXPECT_THAT(QDir(folders.persistentData).entryList(QDir::Files),
                ElementsAre("com_corvane_test_version.txt", "db1.box"));
        }
    }
}

/// Whatever ends a repair, the next start finds either the damaged file with its log, or the rebuilt one without it.
TEST_F(Factories, ARepairThatIsCutShortLosesNeitherTheDamagedFileNorTheRebuiltOne)
{
    Install();
    const QByteArray rebuilt = IO::ReadAllBytes(WorkingPath());
    const QByteArray damaged(8192, 'x');
    const QByteArray log(4096, 'y');
    const auto damage = [&] {
        connection.reset();
        IO::WriteAllBytes(WorkingPath(), damaged);
        // The log's content is arbitrary. It is there to show that a repair that fails leaves it
        // next to its database.
        IO::WriteAllBytes(WorkingPath() + "-wal", log);
    };
    const auto keptCopies = [&] { return QDir(folders.persistentData).entryList({"db1 damaged *.box"}); };

    damage();
    {
        // The rebuilt file needs at least a page of 4096 bytes for each of the six tables, so it
        // cannot fit within the 8192 bytes of the damaged one.
        const FullDisk fullDisk(damaged.size());
        EXPECT_THAT(FailureOf([this] { Update(); }), Mentions("There is no room left on the disk."));
    }
    EXPECT_EQ(IO::ReadAllBytes(WorkingPath()), damaged);
    EXPECT_EQ(IO::ReadAllBytes(WorkingPath() + "-wal"), log);
    EXPECT_THAT(keptCopies(), IsEmpty());
    EXPECT_FALSE(IO::FileExists(WorkingPath() + ".rebuilt"));

    // Killed once the rebuilt file was complete and the damaged one kept, before the rebuilt one took its place.
    damage();
    IO::WriteAllBytes(folders.Path("db1 damaged 2026-01-01 10.00.00.box"), damaged);
    IO::WriteAllBytes(WorkingPath() + ".rebuilt", rebuilt);
    // At the noted build nothing is migrated, so "own" and "edited" can only come from the
    // finished rebuilt file, as the damaged one is all x's.
    Start(DefaultConnectionFactory(folders, types), Version("1.0.0", 1));
    EXPECT_THAT(Stored(MigrateOld), ElementsAre("own", "edited"));
    EXPECT_FALSE(IO::FileExists(WorkingPath() + ".rebuilt"));
    // One copy was already kept before the kill, and finishing the repair must not make a second.
    EXPECT_THAT(keptCopies(), ElementsAre("db1 damaged 2026-01-01 10.00.00.box"));

    connection.reset();
    // The leftover holds the shipped notes. If it took the place of the working file, MigrateOld
    // would show "shipped" and "new".
    IO::WriteAllBytes(WorkingPath() + ".rebuilt", IO::ReadAllBytes(ShippedPath()));
    Start(DefaultConnectionFactory(folders, types), Version("1.0.0", 1));
    EXPECT_THAT(Stored(MigrateOld), ElementsAre("own", "edited")) << "A sound file stays.";
    EXPECT_FALSE(IO::FileExists(WorkingPath() + ".rebuilt"));
}

/// A damaged first page may fit a larger page size than the header notes, where the header's count of pages still fits
/// only that one: the size stays, and the tables that the first page still leads to are read.
TEST_F(Factories, ADamagedFirstPageKeepsThePageSizeThatTheCountOfPagesFits)
{
    Install();
    // Adds tables until the file has an even number of 4096-byte pages, so that 8192 also divides
    // its length and becomes a size to be ruled out.
    constexpr int PageSize = 4096;
    // A larger size fits only a file of whole pages of it.
    for (int padding = 0; IO::ReadAllBytes(WorkingPath()).size() % (2 * PageSize) != 0; ++padding)
        Store(folders.persistentData, "Padding" + QString::number(padding), {NewNote(1, "padding")});
    QByteArray damaged = IO::ReadAllBytes(WorkingPath());
    ASSERT_EQ(damaged.mid(16, 2), QByteArray("\x10\x00", 2));
    // The last cell of the first page, which the tables of the notes do not need, points past its end, but not past
    // the end of a page twice as large.
    const int cells = damaged[100] == 0x0d ? 108 : 112;
    // The page's own header follows the 100 bytes of the file's header and holds the count of
    // cells at bytes 103 and 104, high byte first. Each cell pointer takes two bytes: on a leaf
    // with 10 cells the last one is at 108 + 20 - 2 = 126.
    const int last = cells + 2 * (static_cast<uchar>(damaged[103]) << 8 | static_cast<uchar>(damaged[104])) - 2;
    // 0x1800 is 6144, beyond a page of 4096 bytes but within one of 8192.
    damaged.replace(last, 2, QByteArray("\x18\x00", 2));
    IO::WriteAllBytes(WorkingPath(), damaged);
    DefaultConnectionFactory factory(folders, types);
    Start(factory, Version("1.0.0", 1));
    EXPECT_THAT(factory.Repair().readTables, testing::Contains(TableOf(MergePreferOld)));
    EXPECT_THAT(Stored(MergePreferOld), ElementsAre("own", "edited", "new"));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));
}

/// Where the header's page size is damaged with its count of pages, or every field after its magic is noise, only one
/// page size fits both the file's length and its first page: with that one, the mended header is whole, and everything
/// is read.
TEST_F(Factories, AHeaderOfNoSoundPageSizeNorCountIsReadWithTheOneSizeThatFits)
{
    Install();
    const QByteArray installed = IO::ReadAllBytes(WorkingPath());
    // SQLite relies on the header's count of pages only where these two fields agree. Without
    // that, damaging the count would test nothing.
    ASSERT_EQ(installed.mid(24, 4), installed.mid(92, 4)) << "SQLite takes the count of pages.";
    const auto sizeAndCount = [&](const QByteArray& size, std::uint32_t count) {
        QByteArray bytes = QByteArray(installed).replace(16, 2, size);
        // Writes the count with its highest byte first, as the header stores it: 1000 becomes 00
        // 00 03 e8.
        for (int byte = 0; byte < 4; ++byte)
            bytes[28 + byte] = static_cast<char>(count >> (24 - 8 * byte) & 0xff);
        return bytes;
    };
    const auto noise = [&](int seed) {
        QByteArray bytes = installed;
        Platform::Random random(seed);
        // Starts after the magic and stops before byte 100, where the first page's own header
        // begins. The seed makes each noise the same on every run.
        for (int at = 16; at < 100; ++at)
            bytes[at] = static_cast<char>(random.Range(0, 256));
        return bytes;
    };

    const std::pair<const char*, QByteArray> damages[] = {
        {"no size, and too few pages", sizeAndCount(QByteArray("\x12\x34", 2), 2)},
        {"too small a size, and too many pages", sizeAndCount(QByteArray("\x02\x00", 2), 1000)},
        {"too large a size, and the most pages", sizeAndCount(QByteArray("\x80\x00", 2), 0xffffffff)},
        {"no size, and one page", sizeAndCount(QByteArray("\x00\x00", 2), 1)},
        {"the largest size, and a page too few", sizeAndCount(QByteArray("\x00\x01", 2), installed.size() / 4096 - 1)},
        {"noise", noise(1)},
        {"other noise", noise(2)},
        {"more noise", noise(3)},
        {"yet more noise", noise(4)},
        {"the last noise", noise(5)},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        connection.reset();
        IO::WriteAllText(VersionPath(), "1.0.0/1");
        IO::WriteAllBytes(WorkingPath(), bytes);
        const QString mended = WorkingPath() + ".mended";
        // Tries the mending on its own before the factory does. The working file must still fail
        // the header check afterwards, so the mending writes only to the copy. The copy and its
        // log are removed before the factory starts.
        Database::CopyWithHeaderMended(WorkingPath(), mended);
        EXPECT_FALSE(Database::HasSoundHeader(WorkingPath()));
        EXPECT_TRUE(Database::HasSoundHeader(mended));
        QFile::remove(mended);
        QFile::remove(mended + "-wal");
        DefaultConnectionFactory factory(folders, types);
        Start(factory, Version("1.0.0", 1));
        EXPECT_THAT(factory.Repair().readTables, testing::Contains(TableOf(MergePreferOld)));
        EXPECT_THAT(factory.Repair().lostTables, IsEmpty());
        EXPECT_EQ(Stored(MergePreferOld), QStringList({"own", "edited", "new"}));
        EXPECT_EQ(Stored(NoMigrate), QStringList({"own", "edited"}));
        EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));
        QFile::remove(factory.Repair().keptCopy);
    }
}

/// The copy that mends a damaged header lies beside the database, whatever the system's temporary folder allows. Where
/// the disk refuses that copy, the repair waits for a start that finds room, as it does where the disk refuses the
/// rebuilt file.
TEST_F(Factories, ADamagedHeaderIsMendedInACopyBesideTheDatabase)
{
    Install();
    AnyRecords many;
    // Adds 390 distinct texts of 120 or 180 characters, about 65 KB in all. That makes the
    // player's file larger than the shipped one, which the full disk below depends on.
    for (uint number = 10; number < 400; ++number)
        many.push_back(NewNote(number, QString::number(number).repeated(60)));
    Store(folders.persistentData, TableOf(MigrateOld), many);
    // Without the checkpoint the new rows could still lie in the log, and the bytes read next
    // would lack them.
    OpenNotes(folders.persistentData, TableOf(MigrateOld))->Box()->GetDatabase().Checkpoint();
    const QByteArray damaged = QByteArray(IO::ReadAllBytes(WorkingPath())).replace(0, 6, "SQLitf");
    const auto damage = [&] {
        connection.reset();
        // The space in the pattern matches the kept copies and the note of a repair, but not
        // db1.box.
        for (const QString& kept : QDir(folders.persistentData).entryList({"db1 *"}))
            QFile::remove(folders.Path(kept));
        IO::WriteAllBytes(WorkingPath(), damaged);
    };
    const auto start = [&] { Start(DefaultConnectionFactory(folders, types), Version("1.0.0", 1)); };

    damage();
    const QByteArray temporaryBefore = qgetenv("TMPDIR");
    {
        const QTemporaryDir temporary;
        // With the system's temporary folder refusing writes, the repair succeeds only if its copy
        // is made elsewhere.
        const ReadOnlyFolder refusing(temporary.path());
        qputenv("TMPDIR", temporary.path().toUtf8());
        start();
        qputenv("TMPDIR", temporaryBefore);
    }
    // The two extra notes are "own" and "edited".
    EXPECT_EQ(Stored(MigrateOld).size(), many.size() + 2);
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));

    damage();
    {
        // The limit leaves room for the shipped file and one more page, but not for a copy of the
        // damaged one. A repair that gave up on the player's notes and used the shipped ones would
        // fit, and so would be noticed here.
        const FullDisk fullDisk(IO::ReadAllBytes(ShippedPath()).size() + 4096);
        ASSERT_GT(damaged.size(), IO::ReadAllBytes(ShippedPath()).size() + 4096);
        EXPECT_THAT(FailureOf(start), Mentions("There is no room left on the disk."));
    }
    EXPECT_FALSE(connection);
    EXPECT_EQ(IO::ReadAllBytes(WorkingPath()), damaged);
    EXPECT_THAT(
        QDir(folders.persistentData).entryList(QDir::Files), ElementsAre("com_corvane_test_version.txt", "db1.box"));
    start();
    EXPECT_EQ(Stored(MigrateOld).size(), many.size() + 2);
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));
}

/// Ends the run, as a kill would, once a repair has taken that many steps: nothing after it runs, no clean-up either.
class KilledRepair : public WorkingCopyFactory {
public:
    // With steps at 0 the kill never comes, because the count is 1 when it is first compared. Such
    // a run serves to count the steps of a whole repair.
    KilledRepair(const Platform::Folders& folders, RecordTypes types, int steps = 0)
        : WorkingCopyFactory(folders.persistentData, folders, std::move(types))
        , steps(steps)
    {
    }

    // Mutable because Reached is const and still has to count.
    mutable int taken = 0;

private:
    // Runs the step in place, so the whole repair happens within Start.
    void Run(Step step) override { (this->*step)(); }
    void Reached(const char*) const override
    {
        if (++taken == steps)
            raise(SIGKILL);
    }

    int steps;
};

/// Whichever step of a repair a kill ends, the next start finds the damaged file whole with its log and repairs it, or
/// finishes the repair: either way it tells the player, and keeps the damaged file aside with its log.
TEST_F(Factories, AKillAtAnyStepOfARepairLeavesTheDamagedFileOrTheNoticeOfItsRepair)
{
    Install();
    // The log holds the last changes; the header that only a mended copy reads makes each step of a repair happen.
    EXPECT_EXIT(
        {
            const auto notes = OpenNotes(folders.persistentData, TableOf(MigrateOld));
            notes->Box()->Insert(RecordTypeOf<OldNote>(), TableOf(MigrateOld), {NewNote(9, "last")});
            raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    // The child process died without closing its database, so the note "last" is still in the log.
    // The later check for "last" shows that the log was read together with the file.
    const QByteArray log = IO::ReadAllBytes(WorkingPath() + "-wal");
    const QByteArray damaged = QByteArray(IO::ReadAllBytes(WorkingPath())).replace(19, 1, "\x03");
    ASSERT_FALSE(log.isEmpty());
    const auto damage = [&] {
        connection.reset();
        // The pattern covers the database, its log, kept copies, the repair's note and unfinished
        // files, so each round begins with the same two files beside the version note.
        for (const QString& file : QDir(folders.persistentData).entryList({"db1*"}))
            QFile::remove(folders.Path(file));
        IO::WriteAllBytes(WorkingPath(), damaged);
        IO::WriteAllBytes(WorkingPath() + "-wal", log);
    };

    damage();
    KilledRepair whole(folders, types);
    Start(whole, Version("1.0.0", 1));
    // A count of zero would let the loop below pass without testing a step.
    ASSERT_GT(whole.taken, 0);
    TakeLogged();
    for (int step = 1; step <= whole.taken; ++step) {
        SCOPED_TRACE(step);
        damage();
        // The start runs in a child process, so the kill ends only that. What the parent sees of
        // it is the files on disk.
        EXPECT_EXIT(
            Start(KilledRepair(folders, types, step), Version("1.0.0", 1)), testing::KilledBySignal(SIGKILL), "");
        const bool isWhole =
            IO::ReadAllBytes(WorkingPath()) == damaged && IO::ReadAllBytes(WorkingPath() + "-wal") == log;
        const bool hasNote = QFile::exists(folders.Path("db1 repair.json"));
        // Either nothing has been lost yet and the repair can begin anew, or the note exists by
        // which the next start can report the repair.
        EXPECT_TRUE(isWhole || hasNote);

        DefaultConnectionFactory next(folders, types);
        Start(next, Version("1.0.0", 1));
        ASSERT_FALSE(next.Repair().IsEmpty());
        EXPECT_EQ(IO::ReadAllBytes(next.Repair().keptCopy), damaged);
        EXPECT_EQ(IO::ReadAllBytes(next.Repair().keptCopy + "-wal"), log);
        EXPECT_THAT(Stored(MigrateOld), ElementsAre("own", "edited", "last"));
        EXPECT_THAT(QDir(folders.persistentData).entryList({"*.rebuilt*", "*.mending*"}), IsEmpty());
        TakeLogged();
    }
}

TEST_F(Factories, AVersionThatCouldNotBeNotedMigratesAgainWithoutLoss)
{
    Install();
    // Loaded while the version file is still in place, so the service knows that build 1 came
    // before and the start migrates.
    VersionService& service = Version("1.0.0", 2);
    QFile::rename(VersionPath(), folders.Path("aside"));
    // A folder under the file's name makes writing the note fail, whatever rights the user has.
    QDir().mkdir(VersionPath());
    EXPECT_THROW(Start(DefaultConnectionFactory(folders, types), service), Platform::Error);
    QDir().rmdir(VersionPath());
    QFile::rename(folders.Path("aside"), VersionPath());

    Update();
    // The note still says build 1, so the update runs a second time. Rows are matched by key, so
    // merging again neither doubles "new" nor brings back "shipped".
    EXPECT_THAT(Stored(MergePreferOld), ElementsAre("own", "edited", "new"));
    EXPECT_EQ(IO::ReadAllBytes(VersionPath()), "1.0.0/2");
}

TEST_F(Factories, AFailedFirstCopyIsAnnouncedAndLeavesNoFile)
{
    // There is no player's file yet, so the start has to copy this one.
    IO::WriteAllText(ShippedPath(), "<html>Not found</html>");
    AndroidConnectionFactory factory(loop, folders, types);
    QString announced;
    const auto subscription =
        factory.Failed.Subscribe([&](const std::exception& failure) { announced = failure.what(); });
    // The failure comes in a later frame, through the factory's event and the log, and not as an
    // exception from Start.
    Start(factory, Version("1.0.0", 1));
    StepFrames(loop, 2);
    EXPECT_THAT(announced, Mentions("missing or damaged"));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("missing or damaged")));
    EXPECT_FALSE(connection || IO::FileExists(WorkingPath()));
}

TEST_F(Factories, TheJournalOfAKilledRunIsMigratedWithItsFileAndDroppedWithoutIt)
{
    // Adds key 9 and deletes key 1, then dies before the database is closed, so both changes exist
    // only in the log. "edited" and "last" appear together only if the log is read.
    const auto writeAndDie = [&] {
        const auto notes = OpenNotes(folders.persistentData, TableOf(MigrateOld));
        notes->Box()->Insert(RecordTypeOf<OldNote>(), TableOf(MigrateOld), {NewNote(9, "last")});
        notes->Box()->Delete(TableOf(MigrateOld), Guid(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        raise(SIGKILL);
    };
    Install();
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The file and its log are read before the update replaces them, because the two steps below
    // put them back.
    const QByteArray journal = IO::ReadAllBytes(WorkingPath() + "-wal");
    const QByteArray file = IO::ReadAllBytes(WorkingPath());
    Update();
    EXPECT_THAT(Stored(MigrateOld), ElementsAre("edited", "last"));

    // The copy that mends a damaged header is read with the journal.
    connection.reset();
    IO::WriteAllBytes(WorkingPath(), QByteArray(file).replace(19, 1, "\x03"));
    IO::WriteAllBytes(WorkingPath() + "-wal", journal);
    Start(DefaultConnectionFactory(folders, types), Version("1.0.0", 2));
    EXPECT_THAT(Stored(MigrateOld), ElementsAre("edited", "last"));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("The database was damaged")));

    connection.reset();
    // A log without its database belongs to no file. If it were kept beside the fresh copy, its
    // changes could be applied to pages they were not written for, so the shipped notes must
    // appear unchanged.
    QFile::remove(WorkingPath());
    IO::WriteAllBytes(WorkingPath() + "-wal", journal);
    Update();
    EXPECT_THAT(Stored(MigrateOld), ElementsAre("shipped", "new"));
}

TEST_F(Factories, WithoutAVersionServiceEveryTableIsKept)
{
    // Without a service there are no versions to compare, so the NoMigrate table, which an update
    // would leave empty, keeps its notes, and the log mentions the missing service.
    const auto cleaned = MigrationManager(nullptr, types).Cleanup(*Database::InFolder(folders.shippedAssets));
    EXPECT_THAT(Texts(AutoBox(*cleaned), NoMigrate), ElementsAre("shipped", "new"));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("Version service null.")));
}

/*
 * Runs the database through queries, refused writes, images, late declarations, a killed process
 * and a full disk. DeclareShips sets up the one table that nearly all tests use, and it has to run
 * before the database is opened. The fixture fills an in-memory database with four ships whose
 * names have one letter, so that NamesOf turns a result and its order into a short word. Writes go
 * through a Transaction, which gathers refusals and reports them when it commits.
 */
#include "platform/database/Database.h"
#include "support/FullDisk.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

using namespace Platform;
using namespace Testing;
using Kind = Scalar::Kind;
using Write = Transaction::Write;

namespace {

const QStringList Columns{"Id", "Name", "From", "To"};

void DeclareShips(DatabaseConfig& config)
{
    config.MinConfig();
    config.EnsureTable(
        "Ships", {{"Id", Kind::Guid}, {"Name", Kind::Text}, {"From", Kind::Integer}, {"To", Kind::Integer}}, "Id");
    // Unique over the first four characters of the name only, so two longer names with the same
    // beginning clash.
    config.EnsureIndex("Ships", true, "Name(4)");
    config.EnsureIndex("Ships", false, "From");
}

bool Insert(Transaction& transaction, const char* name, Scalar from = {}, Scalar to = {})
{
    // A new id for each row means that a refused insert can only be due to the name. From and To
    // are null unless they are given.
    return transaction.Put(Write::Insert, "Ships", {}, Columns, {Guid::createUuid(), name, from, to});
}

QString NamesOf(const Selection& selection)
{
    QString names;
    for (const Row& row : selection.rows)
        names += row[1].As<QString>();
    return names;
}

struct DatabaseTest : testing::Test {
    DatabaseTest()
    {
        DeclareShips(database->Config());
        database->Open();
        Transaction transaction(*database);
        Insert(transaction, "d", 5, 9);
        Insert(transaction, "b", 1, nullptr);
        Insert(transaction, "c", nullptr, nullptr);
        Insert(transaction, "a", 1, 1);
        transaction.Commit();
    }

    std::shared_ptr<Database> database = Database::FromImage({});
};

} // namespace

// Null takes part in comparisons like a value below all others. So "To != 9" also finds the two
// ships without a To, and "From > To" finds b, whose 1 is above null. For c, null >= null holds.
// Without "order by" the rows come as they were inserted: d, b, c, a.
TEST_F(DatabaseTest, QueriesTreatNullAsTheLeastValueAndKeepInsertionOrder)
{
    // The & binds tighter than the ||: "Name == d || From == 1 & To == null" gives d and b, but
    // not a, whose To is 1. In the query with three arguments, b and c match because null lies
    // even below MinDateTime, and d because 6 < 9. The argument with quotes is compared as a plain
    // value and matches no name.
    const struct {
        const char* query;
        QueryArguments arguments;
        const char* names;
    } cases[]{
        {"", {}, "dbca"},
        {"  order by Name", {}, "abcd"},
        {"order by From", {}, "cbad"},
        {"where From == ?", {1}, "ba"},
        {"where From > ?", {0}, "dba"},
        {"where To = null", {}, "bc"},
        {"where To != ?", {nullptr}, "da"},
        {"where To != ?", {9}, "bca"},
        {"where From == To", {}, "ca"},
        {"where From > To", {}, "b"},
        {"where From < To", {}, "d"},
        {"where From >= To", {}, "bca"},
        {"where ? > From & (To < ? || ? < To)", {6, MinDateTime, 6}, "dbc"},
        {"where  From == ? AND To == ?", {1, 1}, "a"},
        {"where Name == ? || From == ? & To == null order by Name", {"d", 1}, "bd"},
        {"where Name == ?", {"' OR 1 = 1 --"}, ""},
    };
    for (const auto& [query, arguments, names] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(NamesOf(database->Select(QString("from Ships ") + query, arguments)), names);
        // The count has to accept the same text, with its order clause. Each name is one letter,
        // so the length of the word is the number of rows.
        EXPECT_EQ(database->SelectCount(QString("from Ships ") + query, arguments), qstrlen(names));
    }
}

TEST_F(DatabaseTest, AWrongQueryNamesItsFault)
{
    const std::pair<const char*, const char*> cases[]{
        {"Ships", "\"from\" is missing"},
        {"from Boats", "no table \"Boats\""},
        {"from Ships where Draught == null", "\"Draught\" is no column"},
        {"from Ships order by rowid", "\"rowid\" is no column"},
        {"from Ships where Name like null", "\"like\" is not expected"},
        {"from Ships where (To == null", "\")\" is missing"},
        {"from Ships where To ==", "ends too soon"},
        {"from Ships; drop table Ships", "\";\" is not expected"},
        {"from Ships where To == ?", "number of arguments"},
    };
    for (const auto& [query, fault] : cases)
        EXPECT_THAT(FailureOf([&, query = query] { database->Select(query); }), Mentions(fault));
}

TEST_F(DatabaseTest, ARefusedWriteFailsTheCommitAndLeavesNothing)
{
    {
        Transaction transaction(*database);
        // Valid by itself, this row must vanish too, because the next one shares its first four
        // characters, "Sant", and so spoils the whole transaction.
        EXPECT_TRUE(Insert(transaction, "Santa Maria"));
        EXPECT_FALSE(Insert(transaction, "Santa Clara")) << "The first four characters are unique.";
        EXPECT_EQ(transaction.Commit(), CommitResult::UniqueIndexConflict);
    }
    {
        Transaction transaction(*database);
        Insert(transaction, "e");
        // No row has this new id. The fault shows in the result of the commit.
        transaction.Put(Write::Update, "Ships", Guid::createUuid(), {"Name"}, {"f"});
        EXPECT_EQ(transaction.Commit(), CommitResult::RecordNotFound);
    }
    {
        Transaction transaction(*database);
        Insert(transaction, "e");
        // A table that does not exist throws at once. Catching the exception does not rescue the
        // transaction: its commit still reports Aborted.
        EXPECT_THROW(transaction.Delete("Boats", Guid()), DatabaseError);
        EXPECT_EQ(transaction.Commit(), CommitResult::Aborted);
    }
    EXPECT_EQ(NamesOf(database->Select("from Ships")), "dbca");
}

TEST_F(DatabaseTest, AnImageServesWithoutDeclarationsAndGainsWhatIsDeclared)
{
    // The second argument is only the start for a counter that is not yet in use. The image
    // carries the counter along, so the copy goes on with 11 although it is offered 1.
    EXPECT_EQ(database->NewId(3, 10), 10);
    const auto copy = Database::FromImage(database->Image());
    copy->Open();
    EXPECT_EQ(NamesOf(copy->Select("from Ships")), "dbca");
    EXPECT_EQ(copy->NewId(3, 1), 11);
    // The table is known from the image, as nothing was declared on the copy.
    EXPECT_EQ(copy->Schema().size(), 1);

    // Declarations are accepted only while the database is closed.
    copy->Close();
    copy->Config().EnsureTable("Ships", {{"Id", Kind::Guid}, {"Draught", Kind::Real}}, "Id");
    copy->Open();
    // The new column was added to the existing rows, which hold null in it.
    EXPECT_EQ(copy->SelectCount("from Ships where Draught == null"), 4);

    EXPECT_FALSE(Database::IsIntact(database->Image().chopped(4096)));
}

TEST(DatabaseConfig, RefusesRepeatedSenselessAndLateDeclarations)
{
    const auto database = Database::FromImage({});
    DatabaseConfig& config = database->Config();
    DeclareShips(config);
    EXPECT_THAT(FailureOf([&] { DeclareShips(config); }), Mentions("DB:TableIndexExisted"));
    // The declared index covers "Name(4)", yet "Name" counts as the same one: the length does not
    // make it another index.
    EXPECT_THAT(FailureOf([&] { config.EnsureIndex("Ships", false, "Name"); }), Mentions("DB:TableIndexExisted"));
    EXPECT_THAT(FailureOf([&] { config.EnsureIndex("Ships", false, "Draught"); }), Mentions("no column"));
    EXPECT_THAT(FailureOf([&] { config.EnsureTable("Boats", {{"Id", Kind::Guid}}, ""); }), Mentions("no key"));
    database->Open();
    EXPECT_THAT(
        FailureOf([&] { config.EnsureIndex("Ships", false, "To"); }), Mentions("before the database is opened"));
}

TEST(DatabaseDeathTest, ACommitThatReturnedSurvivesAKill)
{
    const TestFolders folders;
    const auto database = Database::InFolder(folders.persistentData);
    DeclareShips(database->Config());
    // EXPECT_EXIT runs this in a process of its own, so the database object of the test itself is
    // still closed afterwards.
    const auto writeAndDie = [&] {
        database->Open();
        Transaction first(*database);
        Insert(first, "kept");
        first.Commit();
        Transaction second(*database);
        Insert(second, "lost");
        // The signal cannot be caught and no destructor runs, so the second transaction is neither
        // committed nor rolled back by its own code.
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    // This must be refused here, after the kill and before anyone has opened the database again.
    // The row "kept" has to be there at the next opening.
    EXPECT_THROW(Database::RemoveJournals(Database::PathIn(folders.persistentData)), DatabaseError);
    database->Open();
    EXPECT_EQ(NamesOf(database->Select("from Ships")), "kept");
}

TEST(DatabaseWriteFault, IsKeptUntilATransactionThatWritesIsKept)
{
    const TestFolders folders;
    const auto database = Database::InFolder(folders.persistentData);
    DeclareShips(database->Config());
    database->Open();
    int changes = 0;
    const EventHandle counting = database->WriteFaultChanged.Subscribe([&] { ++changes; });
    const auto commit = [&](std::optional<const char*> name) {
        Transaction transaction(*database);
        if (name)
            Insert(transaction, *name);
        return transaction.Commit();
    };

    {
        // The disk is full only within this block, which lets the commits below succeed again.
        const FullDisk fullDisk(1);
        EXPECT_THROW(commit("lost"), DatabaseError);
        EXPECT_THROW(commit("lost again"), DatabaseError);
    }
    EXPECT_EQ(database->LastWriteFault(), std::optional(WriteFault{WriteFault::Kind::NoRoom, "disk I/O error"}));
    EXPECT_EQ(changes, 2) << "The same fault again is news for whoever dismissed the first.";

    commit(std::nullopt);
    EXPECT_TRUE(database->LastWriteFault()) << "A commit that wrote nothing shows nothing of the disk.";
    commit("kept");
    EXPECT_FALSE(database->LastWriteFault());
    // Two failed commits and the one that cleared the fault make three. The empty commit in
    // between reported no change.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(NamesOf(database->Select("from Ships")), "kept");
}

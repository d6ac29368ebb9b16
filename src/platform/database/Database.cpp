/*
 * Keeps an SQLite database, from a file or from the bytes of an image, and runs queries and writes
 * on it. Open connects, extends the schema and makes the Session, which holds the handle, the
 * schema and the caches of prepared and parsed queries. Selects and transactions reach it through
 * Opened, which throws while there is none. A Transaction begins in its constructor, skips its
 * remaining steps after a failed one, and rolls back in its destructor unless Commit has
 * succeeded. Further functions check, copy and salvage files.
 */
#include "platform/database/Database.h"

#include "platform/Environment.h"
#include "platform/Log.h"
#include "platform/database/Query.h"
#include "platform/database/Schema.h"

#include <QDir>
#include <QScopeGuard>

#include <algorithm>
#include <unordered_map>

namespace Platform {
namespace {

using Sqlite::Quoted;
using Write = Transaction::Write;

/// The arguments are the columns' values and, for an update, then the key.
QString WriteSql(Write write, const QString& table, const QString& key, const QStringList& columns)
{
    // With the key Id and the columns Id and Name, an update reads SET Name = ?2 WHERE Id = ?3,
    // quotes aside. The numbers follow the column list, so they stay right although the key is
    // left out of the assignments.
    QStringList names;
    QStringList marks;
    QStringList assignments;
    for (const QString& column : columns) {
        names.append(Quoted(column));
        marks.append("?" + QString::number(names.size()));
        // Assigning the key would rewrite its index for nothing.
        if (column != key || columns.size() == 1)
            assignments.append(names.last() + " = " + marks.last());
    }
    // A key that is the only column is assigned after all, because SET needs at least one
    // assignment.
    const QString set = "SET " + assignments.join(", ");
    if (write == Write::Update)
        return QString("UPDATE %1 %2 WHERE %3 = ?").arg(Quoted(table), set, Quoted(key))
            + QString::number(columns.size() + 1);
    const QString insert =
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(Quoted(table), names.join(", "), marks.join(", "));
    // Only a conflict on the key turns the insert into an update. A conflict on another unique
    // index still fails.
    return write == Write::Insert ? insert : insert + QString(" ON CONFLICT (%1) DO UPDATE %2").arg(Quoted(key), set);
}

/// A column that the file has and the declaration lacks would be lost with every row that is written.
void RequireKnownColumns(const DatabaseSchema& existing, const DatabaseConfig& config)
{
    const auto undeclared = Database::Undeclared(existing, config);
    if (!undeclared.empty())
        throw UnknownColumnsError(QString("The table \"%1\" has columns that this build does not know: %2.")
                                      .arg(undeclared.begin()->first, undeclared.begin()->second.join(", ")));
}

/// Whether the two are of one length and differ in one character, as a changed byte leaves a name.
bool IsOneCharacterApart(const QString& stored, const QString& declared)
{
    if (stored.size() != declared.size())
        return false;
    qsizetype differing = 0;
    for (qsizetype at = 0; at < stored.size(); ++at)
        differing += stored[at] != declared[at] ? 1 : 0;
    return differing == 1;
}

} // namespace

/// An open database, with every statement that it has prepared.
class Database::Session {
public:
    explicit Session(Sqlite::Handle opened)
        : handle(std::move(opened))
        , schema(Sqlite::ReadSchema(handle))
    {
    }

    std::vector<Row> Run(const QString& sql, const Row& arguments = {})
    {
        // The SQL text is the key of the cache, so values belong in the arguments: written into
        // the text, each new value would add another statement.
        auto known = statements.find(sql);
        if (known == statements.end())
            known = statements.emplace(sql, handle.Prepare(sql)).first;
        return known->second.Run(arguments);
    }

    // The reference stays good when more queries are added, since an unordered_map does not move
    // its elements. The number of arguments is checked on each call, because a cached query can
    // come with other arguments.
    const Query& Parsed(const QString& text, const QueryArguments& arguments)
    {
        auto known = queries.find(text);
        if (known == queries.end())
            known = queries.emplace(text, Query::Parse(text, schema)).first;
        if (known->second.argumentCount != arguments.size())
            throw DatabaseError(QString("The number of arguments does not fit the query \"%1\".").arg(text));
        return known->second;
    }

    const QString& SqlOf(Write write, const QString& table, const QStringList& columns)
    {
        // One text is kept for each table and kind of write, and another column list replaces it.
        // The test for an empty text makes a new entry get its SQL even if the column list is
        // empty, too.
        auto& [knownColumns, sql] = writes[{table, write}];
        if (knownColumns != columns || sql.isEmpty()) {
            sql = WriteSql(write, table, TableNamed(table, schema).key, columns);
            knownColumns = columns;
        }
        return sql;
    }

    // SelectKey and Delete put their verb in front of this. The key is the only argument.
    QString RowOfKey(const QString& table) const
    {
        return "FROM " + Quoted(table) + " WHERE " + Quoted(TableNamed(table, schema).key) + " = ?1";
    }

    // The handle comes first: the schema is read through it, and the statements below are
    // destroyed before it, as SQLite needs them finalized before the connection closes.
    const Sqlite::Handle handle;
    const DatabaseSchema schema;

private:
    std::unordered_map<QString, Sqlite::Statement> statements;
    std::unordered_map<QString, Query> queries;
    std::map<std::pair<QString, Write>, std::pair<QStringList, QString>> writes;
};

Database::Database(QString path, QByteArray image, bool isReadOnly)
    : path(std::move(path))
    , image(std::move(image))
    , isReadOnly(isReadOnly)
{
}

// The destructor has to stand where Session is a complete type.
Database::~Database() = default;

QString Database::PathIn(const QString& folder, int number)
{
    return QDir(folder).absoluteFilePath(QString("db%1.box").arg(number));
}

std::shared_ptr<Database> Database::InFolder(const QString& folder, int number)
{
    return std::shared_ptr<Database>(new Database(PathIn(folder, number), {}));
}

std::shared_ptr<Database> Database::FromImage(QByteArray image)
{
    return std::shared_ptr<Database>(new Database({}, std::move(image)));
}

bool Database::IsIntact(const QByteArray& image)
{
    // The test is whether a temporary database opens from the bytes, which includes reading and
    // extending its schema. Exceptions other than DatabaseError pass through.
    try {
        FromImage(image)->Open();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

bool Database::IsFileIntact(const QString& path, const DatabaseConfig& declared)
{
    if (!HasSoundHeader(path))
        return false;
    // A reader of a file with a write-ahead log makes the log and its index, and leaves them.
    QStringList made;
    // Only files that are absent now are noted, so that those of another user of the database are
    // not removed below.
    for (const char* ending : {"-wal", "-shm"}) {
        if (!QFile::exists(path + ending))
            made.append(path + ending);
    }
    const auto isIntact = [&] {
        const Sqlite::Handle handle(path, Sqlite::Handle::Access::ReadOnly);
        return handle.IsIntact() && Misnamed(Sqlite::ReadSchema(handle), declared).isEmpty();
    };
    // This runs once isIntact has returned or thrown, when its handle is closed. A log that has
    // gained content is kept, as it may hold commits.
    const auto removeMade = qScopeGuard([&] {
        for (const QString& file : made) {
            if (QFileInfo(file).size() == 0 || file.endsWith("-shm"))
                QFile::remove(file);
        }
    });
    return isIntact();
}

bool Database::HasSoundHeader(const QString& path)
{
    QFile file(path);
    // The first page is at most this long.
    constexpr int FirstPage = 1 << 16;
    // What cannot be opened is for SQLite to name.
    return !file.open(QIODevice::ReadOnly)
        || Sqlite::HasSoundHeader(file.read(FirstPage), file.size(), QFileInfo(path + "-wal").size() > 0);
}

void Database::CopyWithHeaderMended(const QString& path, const QString& copy)
{
    QFile original(path);
    QFile mended(copy);
    const QString log = path + "-wal";
    const auto refused = [&] {
        // The error number is read first, because the file operations below can overwrite it.
        const QString fault = WriteRefusal(errno);
        const QString cause = fault.isEmpty() ? WriteRefusalIn(QFileInfo(copy).path()) : fault;
        mended.remove();
        QFile::remove(copy + "-wal");
        return DatabaseError(QString("The file \"%1\" cannot be copied to mend its header. %2")
                                 .arg(path, cause.isEmpty() ? "The folder cannot be written to." : cause));
    };
    if (!original.open(QIODevice::ReadOnly))
        throw DatabaseError(QString("The file \"%1\" cannot be read to mend its header.").arg(path));
    QByteArray bytes = original.readAll();
    Sqlite::MendHeader(bytes, QFileInfo(log).size() > 0);
    // A log left from an earlier copy would be read as part of the new one, and QFile::copy does
    // not replace an existing file.
    QFile::remove(copy + "-wal");
    // Without a buffer a failed write shows here, while the error number still tells its cause.
    if (!mended.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        || mended.write(bytes) != bytes.size() || !mended.flush())
        throw refused();
    mended.close();
    if (QFileInfo(log).size() > 0 && !QFile::copy(log, copy + "-wal"))
        throw refused();
}

std::map<QString, QStringList> Database::Undeclared(const DatabaseSchema& schema, const DatabaseConfig& declared)
{
    // Only tables that both sides have are compared. If the file has Id, Name and Extra and the
    // declaration has Id and Name, the result for that table is Extra.
    std::map<QString, QStringList> undeclared;
    for (const auto& table : declared.Tables()) {
        const auto stored = schema.find(table.name);
        if (stored == schema.end())
            continue;
        QStringList unknown = stored->second.columns;
        for (const auto& column : table.columns)
            unknown.removeAll(column.name);
        if (!unknown.isEmpty())
            undeclared.emplace(table.name, unknown);
    }
    return undeclared;
}

QStringList Database::Misnamed(const DatabaseSchema& schema, const DatabaseConfig& declared)
{
    // A table counts if each of its unknown columns looks like a damaged declared one. Stored Id,
    // Nbme against declared Id, Name qualifies: Nbme stands where Name is declared, differs in one
    // character, and Name itself is not stored. One unknown column without such a match rules the
    // table out.
    QStringList misnamed;
    for (const auto& [name, unknown] : Undeclared(schema, declared)) {
        const QStringList& stored = schema.at(name).columns;
        // The search finds its table, since Undeclared reports declared tables only.
        const auto& columns = std::ranges::find(declared.Tables(), name, &DatabaseConfig::Table::name)->columns;
        const auto isChangedByte = [&](const QString& column) {
            const auto at = static_cast<std::size_t>(stored.indexOf(column));
            return at < columns.size() && !stored.contains(columns[at].name)
                && IsOneCharacterApart(column, columns[at].name);
        };
        if (std::ranges::all_of(unknown, isChangedByte))
            misnamed.append(name);
    }
    return misnamed;
}

std::shared_ptr<Database> Database::ReadOnly(const QString& path)
{
    return std::shared_ptr<Database>(new Database(path, {}, true));
}

std::shared_ptr<Database> Database::Salvaged(const QString& path, const Database& model, const QStringList& misnamed)
{
    const auto salvaged = std::shared_ptr<Database>(new Database({}, {}, true));
    // The session is set directly, so the schema is not extended as in Open, and a later Open
    // returns at once. The model has to be open, because its table definitions are used.
    salvaged->session =
        std::make_unique<Session>(Sqlite::Handle::Salvaged(path, model.Opened().handle.TableDefinitions(), misnamed));
    salvaged->config.isOpen = true;
    return salvaged;
}

void Database::RemoveJournals(const QString& path)
{
    // Beside an existing database, a log with content may hold commits that the main file lacks,
    // so nothing is removed. If the main file is gone, its log goes too.
    if (QFile::exists(path) && QFileInfo(path + "-wal").size() > 0)
        throw DatabaseError(QString("The database \"%1\" is in use, or could not be closed.").arg(path));
    for (const char* ending : {"-wal", "-shm", "-journal"}) {
        if (QFile journal(path + ending); journal.exists() && !journal.remove())
            throw DatabaseError(QString("The file \"%1\" cannot be removed.").arg(journal.fileName()));
    }
}

void Database::Open()
{
    if (session)
        return;
    // An image has no path and is never a working file, whatever the configuration says.
    const bool isWorkingFile = config.isForWork && !path.isEmpty();
    if (isWorkingFile && !QFileInfo(path).dir().exists())
        CreatePrivateFolder(QFileInfo(path).path());

    using Access = Sqlite::Handle::Access;
    const Access access = isReadOnly ? Access::ReadOnly : isWorkingFile ? Access::MayCreate : Access::ReadWrite;
    Sqlite::Handle handle = path.isEmpty() ? Sqlite::Handle(image) : Sqlite::Handle(path, access);
    if (isWorkingFile) {
        // With a write-ahead log a commit waits for the disk once; with a rollback journal, three times.
        handle.Run("PRAGMA journal_mode = WAL");
        handle.Run("PRAGMA synchronous = FULL");
        // Between checkpoints SQLite reuses the log from its start, but keeps it at its largest size.
        handle.Run("PRAGMA journal_size_limit = 1048576");
    }
    // This comes before ExtendSchema, so that a refused file keeps its tables as they are and the
    // database stays closed.
    if (isWorkingFile)
        RequireKnownColumns(Sqlite::ReadSchema(handle), config);
    Sqlite::ExtendSchema(handle, config);
    // The session reads the schema once and keeps it, so it is made only after the schema has been
    // extended.
    session = std::make_unique<Session>(std::move(handle));
    config.isOpen = true;
}

void Database::Close()
{
    // This also ends the prepared statements and each reference that Opened or Schema has given
    // out.
    session.reset();
    config.isOpen = false;
}

void Database::Checkpoint()
{
    // On success the log is moved into the main file and cut to zero bytes, a state that
    // RemoveJournals accepts.
    Opened().handle.Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

const DatabaseSchema& Database::Schema() const
{
    return Opened().schema;
}

QByteArray Database::Image() const
{
    return Opened().handle.Image();
}

Selection Database::Select(const QString& query, const QueryArguments& arguments)
{
    // Opened throws if the database is closed, so the session can be used directly afterwards.
    const Query& parsed = Opened().Parsed(query, arguments);
    return {parsed.columns, session->Run("SELECT * " + parsed.source + " " + parsed.order, arguments)};
}

std::int64_t Database::SelectCount(const QString& query, const QueryArguments& arguments)
{
    const Query& parsed = Opened().Parsed(query, arguments);
    // The order is left out because it cannot change a count. Without grouping, count(*) gives one
    // row even if nothing matches.
    return session->Run("SELECT count(*) " + parsed.source, arguments)[0][0].As<std::int64_t>();
}

Selection Database::SelectKey(const QString& table, const Scalar& key)
{
    // Braces are evaluated from left to right, so Schema() has thrown on a closed database before
    // the session is used.
    return {TableNamed(table, Schema()).columns, session->Run("SELECT * " + session->RowOfKey(table), {key})};
}

std::int64_t Database::NewId(std::uint8_t name, std::int64_t step)
{
    const QString table = Quoted(Sqlite::CounterTable);
    // The table has to exist before the statement below can be prepared.
    Opened().handle.Run("CREATE TABLE IF NOT EXISTS " + table + " (Name INTEGER PRIMARY KEY, Value INTEGER)");
    // One statement advances the counter and reads it, so no other writer gets in between. The
    // first call for a name stores the step itself: with a step of 10, the calls give 10, 20 and
    // 30.
    const QString advance =
        "INSERT INTO " + table + " VALUES (?1, ?2) ON CONFLICT DO UPDATE SET Value = Value + ?2 RETURNING Value";
    return session->Run(advance, {name, step})[0][0].As<std::int64_t>();
}

Database::Session& Database::Opened() const
{
    if (!session)
        throw DatabaseError("The database is not open.");
    return *session;
}

/// A refusal like the last one is news as well: whoever let that one go has to hear of this one.
void Database::NoteWrite(std::optional<WriteFault> fault)
{
    // A success after a success is silent, while a success after a fault is reported, as it clears
    // the fault. The new state is stored before the event, so listeners already see it.
    const bool isNews = fault || writeFault;
    writeFault = std::move(fault);
    if (isNews)
        WriteFaultChanged.Raise();
}

QString ToString(CommitResult result)
{
    constexpr std::array names{"OK", "UniqueIndexConflict", "RecordNotFound", "Aborted"};
    return names.at(static_cast<std::size_t>(result));
}

Transaction::Transaction(Database& database)
    : database(database)
{
    // SQLite does not nest BEGIN, so a database can have one active transaction at a time.
    database.Opened().Run("BEGIN");
}

Transaction::~Transaction()
{
    // After a successful Commit this does nothing, because the transaction is no longer active.
    Guarded([this] { Rollback(); });
}

/// Runs a step that gives its result, unless an earlier one has failed.
template <class Action>
bool Transaction::Attempt(Action action)
{
    if (!isActive)
        throw DatabaseError("The transaction has ended.");
    // The first bad result stays. Later steps, Commit included, are skipped, and the destructor
    // undoes what was written before.
    if (result != CommitResult::OK)
        return false;
    result = CommitResult::Aborted; // Stays if the step throws.
    try {
        result = action(database.Opened());
    } catch (const Sqlite::ConstraintError&) {
        // A broken constraint becomes a result that Commit returns. Other database errors go on to
        // the caller, with the result left at Aborted.
        result = CommitResult::UniqueIndexConflict;
    } catch (const DatabaseError& failure) {
        if (failure.Fault())
            database.NoteWrite(failure.Fault());
        throw;
    }
    return result == CommitResult::OK;
}

bool Transaction::Put(Write write, const QString& table, const Scalar& key, const QStringList& columns, Row row)
{
    // The SQL expects the key after the columns' values: with two columns it is ?3.
    if (write == Write::Update)
        row.push_back(key);
    return Attempt([&](Database::Session& session) {
        session.Run(session.SqlOf(write, table, columns), row);
        hasWritten = true;
        // An update whose key is not in the table changes no row and ends as RecordNotFound.
        return session.handle.RowsChanged() == 1 ? CommitResult::OK : CommitResult::RecordNotFound;
    });
}

bool Transaction::Delete(const QString& table, const Scalar& key)
{
    return Attempt([&](Database::Session& session) {
        session.Run("DELETE " + session.RowOfKey(table), {key});
        hasWritten = true;
        // Unlike an update, deleting a key that is not there counts as a success.
        return CommitResult::OK;
    });
}

CommitResult Transaction::Commit()
{
    Attempt([this](Database::Session& session) {
        session.Run("COMMIT");
        // The flag falls only after COMMIT has run. If that throws, the transaction still counts
        // as active and the destructor rolls it back.
        isActive = false;
        // A transaction that only read says nothing about whether the disk takes writes, so it
        // leaves a noted fault alone.
        if (hasWritten)
            database.NoteWrite(std::nullopt);
        return CommitResult::OK;
    });
    return result;
}

// A second call, or one after a successful Commit, does nothing. The session is tested here
// instead of calling Opened, which would throw if the database has been closed in the meantime.
void Transaction::Rollback()
{
    // After a fault of the disk, SQLite may have rolled back by itself.
    if (std::exchange(isActive, false) && database.session && database.session->handle.IsInTransaction())
        database.session->Run("ROLLBACK");
}

} // namespace Platform

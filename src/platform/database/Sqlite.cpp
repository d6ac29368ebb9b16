#include "platform/database/Sqlite.h"

#include "platform/Environment.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace Platform::Sqlite {
namespace {

/// SQLite keeps the system's error number for few faults; after a failed write the thread's `errno` still holds it.
int SystemErrorOf(int status, sqlite3* database, int lastError)
{
    const int primary = status & 0xff;
    if (primary == SQLITE_FULL)
        return ENOSPC;
    if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)
        return sqlite3_system_errno(database) != 0 ? sqlite3_system_errno(database) : lastError;
    return 0;
}

WriteFault::Kind KindOf(int status, int error)
{
    const int primary = status & 0xff;
    if (error == ENOSPC || error == EFBIG || error == EDQUOT)
        return WriteFault::Kind::NoRoom;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN || error == EACCES
        || error == EPERM || error == EROFS)
        return WriteFault::Kind::NotWritable;
    return WriteFault::Kind::Other;
}

void Check(int status, sqlite3* database)
{
    const int lastError = errno;
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    const QString reason = QString::fromUtf8(sqlite3_errmsg(database));
    const int error = SystemErrorOf(status, database, lastError);
    const QString cause = WriteRefusal(error);
    const QString message = "The database reports: " + reason + (cause.isEmpty() ? "" : ". " + cause);
    if (status == SQLITE_CONSTRAINT)
        throw ConstraintError(message);
    const WriteFault fault{KindOf(status, error), reason};
    if ((status & 0xff) == SQLITE_CORRUPT || (status & 0xff) == SQLITE_NOTADB)
        throw DamageError(message, fault);
    throw DatabaseError(message, fault);
}

struct Binder {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, position); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, position, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, position, value); }

    int operator()(const QString& value) const
    {
        const QByteArray bytes = value.toUtf8();
        return sqlite3_bind_text(statement, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }

    int operator()(const Guid& value) const
    {
        const QByteArray bytes = value.toRfc4122();
        return sqlite3_bind_blob(statement, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
};

Scalar ReadColumn(sqlite3_stmt* statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return {};
    if (type == SQLITE_INTEGER)
        return sqlite3_column_int64(statement, column);
    if (type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, column);

    const auto* start = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const QByteArrayView bytes(start, sqlite3_column_bytes(statement, column));
    if (type == SQLITE_TEXT) // `fromUtf8` would drop a leading U+FEFF.
        return QString(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(bytes));
    if (bytes.size() != sizeof(Guid))
        throw DatabaseError("A stored Guid is damaged.");
    return Guid::fromRfc4122(bytes);
}

constexpr int WriteVersion = 18;
constexpr int ReadVersion = 19;

/// The header of a file says whether it has a write-ahead log, which a database in memory cannot have.
void ClearLogMark(unsigned char* image, qsizetype size)
{
    if (size > ReadVersion)
        image[WriteVersion] = image[ReadVersion] = 1;
}

constexpr QByteArrayView Magic("SQLite format 3\0", 16);
constexpr int PayloadFractions = 21;
constexpr QByteArrayView FixedFractions("\x40\x20\x20", 3);
/// SQLite reads only the last byte of the four.
constexpr int SchemaFormat = 47;
constexpr unsigned char LatestSchemaFormat = 4;
/// A higher one is of a format that SQLite does not write: such a file is not read, or not written to.
constexpr unsigned char LatestVersion = 2;

unsigned char ByteAt(const QByteArray& bytes, int at)
{
    return static_cast<unsigned char>(bytes[at]);
}

constexpr int HeaderSize = 100;
constexpr int PageSizeField = 16;
constexpr int ReservedBytes = 20;
constexpr int ChangeCounter = 24;
constexpr int PageCount = 28;
constexpr int TextEncoding = 56;
constexpr int ValidFor = 92;
constexpr std::uint32_t Utf8 = 1;

std::uint32_t NumberAt(const QByteArray& bytes, int at)
{
    return std::uint32_t(ByteAt(bytes, at)) << 24 | ByteAt(bytes, at + 1) << 16 | ByteAt(bytes, at + 2) << 8
        | ByteAt(bytes, at + 3);
}

void SetNumberAt(QByteArray& bytes, int at, std::uint32_t number)
{
    for (int byte = 0; byte < 4; ++byte)
        bytes[at + byte] = static_cast<char>(number >> (24 - 8 * byte) & 0xff);
}

/// The header holds a page size of 65536 as 1.
int NotedPageSize(const QByteArray& header)
{
    const int noted = ByteAt(header, PageSizeField) << 8 | ByteAt(header, PageSizeField + 1);
    return noted == 1 ? 1 << 16 : noted;
}

bool IsPageSize(int size)
{
    return size >= 512 && size <= 1 << 16 && (size & (size - 1)) == 0;
}

/// Whether the first page's tree fits in pages of that size: its cells begin past the list of where they are, and that
/// list points into the page. Cells fill a page from its end, so no smaller size fits.
bool FitsFirstPage(const QByteArray& start, int pageSize)
{
    const int usable = pageSize - ByteAt(start, ReservedBytes);
    constexpr unsigned char LeafOfTable = 0x0d;
    constexpr unsigned char InteriorOfTable = 0x05;
    if (usable < 480 || start.size() < HeaderSize + 12)
        return false;
    const unsigned char type = ByteAt(start, HeaderSize);
    if (type != LeafOfTable && type != InteriorOfTable)
        return false;
    const int pointers = HeaderSize + (type == LeafOfTable ? 8 : 12);
    const int cells = ByteAt(start, HeaderSize + 3) << 8 | ByteAt(start, HeaderSize + 4);
    const int noted = ByteAt(start, HeaderSize + 5) << 8 | ByteAt(start, HeaderSize + 6);
    const int content = noted == 0 ? 1 << 16 : noted;
    if (content < pointers + 2 * cells || content > usable || start.size() < pointers + 2 * cells)
        return false;
    for (int cell = 0; cell < cells; ++cell) {
        const int at = ByteAt(start, pointers + 2 * cell) << 8 | ByteAt(start, pointers + 2 * cell + 1);
        if (at < content || at >= usable)
            return false;
    }
    return true;
}

/// Whether SQLite takes the header's count of pages, which it does while the header is as new as that count.
bool IsCountTaken(const QByteArray& header)
{
    return NumberAt(header, PageCount) != 0 && NumberAt(header, ChangeCounter) == NumberAt(header, ValidFor);
}

/// The page size that the file's length and its first page agree on: the smallest that both fit, which in a sound file
/// is the one that the header notes. Where that is another one and SQLite takes the header's count of pages, the length
/// must also be that many pages of it: a damaged first page, which a larger size may fit, or a damaged count leaves a
/// sound size as it is. Where the count fits neither any such size nor the noted one, it is damaged with the size, and
/// the smallest stands. 0 where none agrees.
int AgreedPageSize(const QByteArray& start, qint64 fileSize)
{
    const int noted = NotedPageSize(start);
    const bool isCounted = start.size() >= HeaderSize && IsCountTaken(start);
    const auto fitsCount = [&](int size) { return qint64(NumberAt(start, PageCount)) * size == fileSize; };
    int smallest = 0;
    for (int size = 512; size <= 1 << 16; size *= 2) {
        if (fileSize < size || fileSize % size != 0 || !FitsFirstPage(start, size))
            continue;
        if (size == noted && smallest == 0)
            return noted;
        smallest = smallest == 0 ? size : smallest;
        if (!isCounted || fitsCount(size))
            return size;
    }
    return IsPageSize(noted) && fitsCount(noted) ? 0 : smallest;
}

/// Whether SQLite takes the header's count of pages, and it is not the file's. A file never shrinks, so it holds no
/// pages beyond its database. It may hold fewer where its write-ahead log holds the rest; without a log, SQLite refuses
/// it.
bool MiscountsPages(const QByteArray& header, qint64 fileSize, int pageSize, bool hasLog)
{
    if (pageSize <= 0 || !IsCountTaken(header))
        return false;
    const qint64 pages = fileSize / pageSize;
    return NumberAt(header, PageCount) < pages || (!hasLog && NumberAt(header, PageCount) > pages);
}

/// SQLite reads only the last two bits, and takes 0 for UTF-8; the game writes nothing else.
bool IsUtf16(const QByteArray& header)
{
    return header.size() >= HeaderSize && (NumberAt(header, TextEncoding) & 3) > Utf8;
}

/// Turns the first page of an image into an empty schema, and drops the list of free pages, which the damage may have
/// reached. The pages of the old schema and the free ones are then used by nothing. Only a file without pointer maps
/// has nothing else to mend.
void EmptySchema(QByteArray& image)
{
    if (image.size() < HeaderSize)
        throw DamageError("The database has no header.");
    const int pageSize = NotedPageSize(image);
    const int usable = pageSize - ByteAt(image, ReservedBytes);
    if (image.size() < pageSize || pageSize < 512 || usable < 480 || NumberAt(image, 52) != 0)
        throw DamageError("The database's header is damaged, or it has pointer maps.");
    constexpr int FreeList = 32; // The first page of the list, and how many pages it holds.
    std::fill(image.begin() + FreeList, image.begin() + FreeList + 8, '\0');
    std::fill(image.begin() + HeaderSize, image.begin() + pageSize, '\0');
    constexpr char LeafOfTable = 0x0d;
    image[HeaderSize] = LeafOfTable;
    // Where the content of the cells starts: at the end of the usable part, with 0 for 65536.
    image[HeaderSize + 5] = static_cast<char>(usable >> 8 & 0xff);
    image[HeaderSize + 6] = static_cast<char>(usable & 0xff);
}

/// The page size that SQLite reads the file with: the agreed one, or else the noted one.
int ReadPageSize(const QByteArray& start, qint64 fileSize)
{
    const int agreed = AgreedPageSize(start, fileSize);
    return agreed != 0 ? agreed : NotedPageSize(start);
}

/// A field of the header that SQLite always writes alike, or that the file itself shows: whether it is whole, and how
/// it is set back where it is not.
struct HeaderField {
    qsizetype reach; ///< How much of the file the field needs: a shorter one is not checked for it.
    bool (*isSound)(const QByteArray& start, qint64 fileSize, bool hasLog);
    void (*mend)(QByteArray& file);
};

/// Each field once. A working file always has a write-ahead log, and a file is read with its log when it has one.
const HeaderField HeaderFields[] = {
    {Magic.size(), [](const QByteArray& start, qint64, bool) { return start.startsWith(Magic); },
        [](QByteArray& file) { file.replace(0, Magic.size(), Magic.toByteArray()); }},
    {WriteVersion + 1,
        [](const QByteArray& start, qint64, bool) { return ByteAt(start, WriteVersion) <= LatestVersion; },
        [](QByteArray& file) { file[WriteVersion] = static_cast<char>(LatestVersion); }},
    {ReadVersion + 1, [](const QByteArray& start, qint64, bool) { return ByteAt(start, ReadVersion) <= LatestVersion; },
        [](QByteArray& file) { file[ReadVersion] = static_cast<char>(LatestVersion); }},
    // The game keeps no bytes of a page for itself; SQLite reads every page as short by as many as this notes.
    {ReservedBytes + 1, [](const QByteArray& start, qint64, bool) { return ByteAt(start, ReservedBytes) == 0; },
        [](QByteArray& file) { file[ReservedBytes] = '\0'; }},
    {PayloadFractions + FixedFractions.size(),
        [](const QByteArray& start, qint64, bool) {
            return QByteArrayView(start).sliced(PayloadFractions, FixedFractions.size()) == FixedFractions;
        },
        [](QByteArray& file) { file.replace(PayloadFractions, FixedFractions.size(), FixedFractions.toByteArray()); }},
    {SchemaFormat + 1,
        [](const QByteArray& start, qint64, bool) { return ByteAt(start, SchemaFormat) <= LatestSchemaFormat; },
        [](QByteArray& file) { file[SchemaFormat] = static_cast<char>(LatestSchemaFormat); }},
    {HeaderSize,
        [](const QByteArray& start, qint64 fileSize, bool) {
            const int agreed = AgreedPageSize(start, fileSize);
            return IsPageSize(NotedPageSize(start)) && (agreed == 0 || agreed == NotedPageSize(start));
        },
        [](QByteArray& file) {
            if (const int agreed = AgreedPageSize(file, file.size()); agreed != 0) {
                // 65536 does not fit in the two bytes, and is noted as 1.
                const int noted = agreed == 1 << 16 ? 1 : agreed;
                file[PageSizeField] = static_cast<char>(noted >> 8);
                file[PageSizeField + 1] = static_cast<char>(noted & 0xff);
            }
        }},
    {HeaderSize,
        [](const QByteArray& start, qint64 fileSize, bool hasLog) {
            return !MiscountsPages(start, fileSize, ReadPageSize(start, fileSize), hasLog);
        },
        [](QByteArray& file) {
            if (const int pageSize = NotedPageSize(file); IsPageSize(pageSize))
                SetNumberAt(file, PageCount, static_cast<std::uint32_t>(file.size() / pageSize));
        }},
    {HeaderSize, [](const QByteArray& start, qint64, bool) { return !IsUtf16(start); },
        [](QByteArray& file) { SetNumberAt(file, TextEncoding, Utf8); }},
};

} // namespace

QString Quoted(QString name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

bool HasSoundHeader(const QByteArray& start, qint64 fileSize, bool hasLog)
{
    // Too short to be read as a database at all, which SQLite says itself.
    return start.size() <= SchemaFormat || std::ranges::all_of(HeaderFields, [&](const HeaderField& field) {
        return start.size() < field.reach || field.isSound(start, fileSize, hasLog);
    });
}

void MendHeader(QByteArray& file, bool hasLog)
{
    if (file.size() <= SchemaFormat)
        return;
    // In the table's order: a field may be read to mend a later one.
    for (const HeaderField& field : HeaderFields) {
        if (file.size() >= field.reach && !field.isSound(file, file.size(), hasLog))
            field.mend(file);
    }
}

Statement::Statement(sqlite3_stmt* prepared)
    : statement(prepared, &sqlite3_finalize)
{
}

std::vector<Row> Statement::Run(const Row& arguments)
{
    sqlite3* database = sqlite3_db_handle(statement.get());
    const auto reset = qScopeGuard([this] { sqlite3_reset(statement.get()); });
    int position = 0;
    for (const Scalar& argument : arguments)
        Check(std::visit(Binder{statement.get(), ++position}, argument.Value()), database);

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(ReadRow());
    Check(status, database);
    return rows;
}

Row Statement::ReadRow() const
{
    Row row(sqlite3_column_count(statement.get()));
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] = ReadColumn(statement.get(), static_cast<int>(column));
    return row;
}

Handle::Handle(const QString& path, Access access)
    : database(nullptr, &sqlite3_close_v2)
{
    constexpr std::array modes{SQLITE_OPEN_READWRITE, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SQLITE_OPEN_READONLY};
    const int flags = modes.at(static_cast<std::size_t>(access)) | SQLITE_OPEN_NOMUTEX;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path.toUtf8().constData(), &opened, flags, nullptr);
    database.reset(opened);
    Check(status, opened);
}

Handle::Handle(const QByteArray& image)
    : Handle(":memory:", Access::MayCreate)
{
    if (image.isEmpty())
        return;
    Load(image);
    if (!IsIntact())
        throw DamageError("The database is damaged.");
}

Handle Handle::Salvaged(const QString& path, const std::map<QString, QString>& definitions, const QStringList& misnamed)
{
    QByteArray image;
    std::vector<Row> entries;
    {
        const Handle damaged(path, Access::ReadOnly);
        damaged.TolerateSchema();
        image = damaged.Image();
        entries = damaged.SchemaEntries();
    }
    // Writing to the damaged schema would read more of it. A new one, on the first page and on pages beyond the last,
    // names only the tables and where they start; no damaged page is written.
    EmptySchema(image);
    Handle copy(":memory:", Access::MayCreate);
    copy.Load(image);
    copy.TolerateSchema();
    const char* const insert =
        "INSERT INTO sqlite_schema (type, name, tbl_name, rootpage, sql) VALUES (?1, ?2, ?3, ?4, ?5)";
    const auto defined = [&](const Scalar& name) {
        const auto* text = std::get_if<QString>(&name.Value());
        return text ? definitions.find(*text) : definitions.end();
    };
    for (Row& entry : entries) {
        const bool isTable = entry[0] == Scalar(QString("table"));
        // A table's entry names it twice, so a changed byte in the one leaves the other.
        auto definition = defined(entry[2]);
        if (isTable && definition == definitions.end())
            definition = defined(entry[1]);
        if (definition == definitions.end() || !std::holds_alternative<std::int64_t>(entry[3].Value()))
            continue;
        // The indexes are made again where the rows are written, so only those that the table's key needs come along.
        if (isTable) {
            entry[1] = entry[2] = Scalar(definition->first);
            if (misnamed.isEmpty() || misnamed.contains(definition->first))
                entry[4] = definition->second;
        } else if (entry[0] != Scalar(QString("index")) || !entry[4].IsNull())
            continue;
        copy.Run(insert, entry);
    }
    // A connection reads the schema once, so a new one reads the new schema.
    Handle salvaged(":memory:", Access::MayCreate);
    salvaged.Load(copy.Image());
    salvaged.TolerateSchema();
    return salvaged;
}

/// Each entry of the schema that can be read: its type, name, table, first page and definition. Each is sought by its
/// number, so that a damaged page of the schema costs only the entries on it.
std::vector<Row> Handle::SchemaEntries() const
{
    // Where not even the last entry can be read, more entries than a schema of this game has ever had.
    std::int64_t last = 1 << 12;
    try {
        const Scalar found = Run("SELECT max(rowid) FROM sqlite_schema").at(0).at(0);
        last = std::min(found.As<std::optional<std::int64_t>>().value_or(0), last);
    } catch (const DamageError&) {
    }
    Statement entry = Prepare("SELECT type, name, tbl_name, rootpage, sql FROM sqlite_schema WHERE rowid = ?1");
    std::vector<Row> entries;
    for (std::int64_t number = 1; number <= last; ++number) {
        try {
            for (Row& found : entry.Run({number}))
                entries.push_back(std::move(found));
        } catch (const DamageError&) {
        }
    }
    return entries;
}

void Handle::Load(const QByteArray& image)
{
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, image.constData(), image.size());
    ClearLogMark(copy, image.size());
    const int flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
    Check(sqlite3_deserialize(database.get(), "main", copy, image.size(), image.size(), flags), database.get());
}

void Handle::TolerateSchema() const
{
    Run("PRAGMA writable_schema = ON");
}

Statement Handle::Prepare(const QString& sql) const
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql.toUtf8().constData(), -1, &prepared, nullptr), database.get());
    return Statement(prepared);
}

int Handle::RowsChanged() const
{
    return sqlite3_changes(database.get());
}

bool Handle::IsInTransaction() const
{
    return !sqlite3_get_autocommit(database.get());
}

bool Handle::IsIntact() const
{
    try {
        // The quick check passes index entries that no longer match their rows, which hide rows from a lookup by
        // their key; the full check also compares them, at a few milliseconds more on the largest data.
        return Run("PRAGMA integrity_check(1)").at(0).at(0) == "ok";
    } catch (const DamageError&) {
        return false;
    } catch (const DatabaseError&) {
        // A schema that still parses but that the check cannot follow, such as an index on a function whose name a
        // changed byte made unknown, is damaged too; a disk that fails is not.
        if ((sqlite3_errcode(database.get()) & 0xff) == SQLITE_ERROR)
            return false;
        throw;
    }
}

std::map<QString, QString> Handle::TableDefinitions() const
{
    std::map<QString, QString> definitions;
    for (const Row& row : Run("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND sql IS NOT NULL"))
        definitions.emplace(row[0].As<QString>(), row[1].As<QString>());
    return definitions;
}

QByteArray Handle::Image() const
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(database.get(), "main", &size, 0), &sqlite3_free);
    if (!bytes && size != 0)
        throw DatabaseError("The image of the database cannot be taken.");
    return QByteArray(reinterpret_cast<const char*>(bytes.get()), size);
}

} // namespace Platform::Sqlite

#pragma once

#include "platform/Event.h"
#include "platform/reflection/Scalar.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {

/// Why the file did not take a write.
struct WriteFault {
    enum class Kind { NoRoom, NotWritable, Other };

    Kind kind = Kind::Other;
    QString reason; ///< SQLite's short text, in English.

    bool operator==(const WriteFault&) const = default;
};

class DatabaseError : public Error {
public:
    using Error::Error;
    DatabaseError(const QString& message, WriteFault fault)
        : Error(message)
        , fault(std::move(fault))
    {
    }

    /// Set where SQLite itself failed, which a write would not survive.
    const std::optional<WriteFault>& Fault() const { return fault; }

private:
    std::optional<WriteFault> fault;
};

/// A working file whose tables have columns that were not declared: a newer build wrote it.
class UnknownColumnsError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// What fills the "?" marks of a query, in order.
using QueryArguments = std::vector<Scalar>;
using Row = std::vector<Scalar>;

struct Selection {
    QStringList columns;
    std::vector<Row> rows;
};

/// A table as the file holds it.
struct TableSchema {
    QStringList columns;
    QString key;
};
using DatabaseSchema = std::map<QString, TableSchema>;

/// The settings of a database, and the tables and indexes that opening it creates where they are missing.
class DatabaseConfig {
public:
    /// Part of the message with which a second declaration of a table or index fails.
    static constexpr auto AlreadyDeclared = "DB:TableIndexExisted";

    struct Column {
        QString name;
        Scalar::Kind kind;
    };
    struct Index {
        QString column;
        bool isUnique;
        int length; ///< Of the indexed text; 0 for all of it.
    };
    struct Table {
        QString name;
        std::vector<Column> columns;
        QString key;
        std::vector<Index> indexes;
    };

    /// For a database to work in: a file that is created if need be and grows page by page, and
    /// commits that are on the disk when they return.
    void MinConfig() { isForWork = true; }

    void EnsureTable(const QString& name, std::vector<Column> columns, const QString& key);
    /// `column` is a name, or for a text also a name with the indexed length: "Name(64)".
    void EnsureIndex(const QString& table, bool isUnique, const QString& column);

    const std::vector<Table>& Tables() const { return tables; }

private:
    friend class Database;

    void RequireClosed() const;

    std::vector<Table> tables;
    bool isForWork = false;
    bool isOpen = false;
};

/// Tables of rows with a key, in an SQLite file or in memory.
///
/// A query reads "from Table where A == ? & (B < C || B == null) order by A". It compares with `==` or `=`, `!=`, `<`,
/// `>` and `>=`, and joins with `&` or `AND` and, less tightly, `||`. Null equals null and sorts below every value.
/// Rows that no order tells apart come in the order in which they were inserted.
class Database {
public:
    /// The file of database `number` in a folder.
    static QString PathIn(const QString& folder, int number = 1);
    static std::shared_ptr<Database> InFolder(const QString& folder, int number = 1);
    /// A database in memory. An empty image gives an empty one; a damaged image fails to open.
    static std::shared_ptr<Database> FromImage(QByteArray image);
    static bool IsIntact(const QByteArray& image);
    /// Whether the file, with its write-ahead log, passes SQLite's own check, the fields of its header that SQLite
    /// always writes alike or that the file itself shows are whole, and no table that `declared` has is `Misnamed`. A
    /// fault of the disk is thrown.
    static bool IsFileIntact(const QString& path, const DatabaseConfig& declared);
    /// Whether those fields are whole. Where they are not, SQLite reads nothing of the file, or not all of it.
    static bool HasSoundHeader(const QString& path);
    /// Copies the file, and its write-ahead log if it has one, to `copy` with those fields set back. Nothing else of
    /// the file changes. A copy that cannot be written is thrown, and removed.
    static void CopyWithHeaderMended(const QString& path, const QString& copy);
    /// Each table of the schema that `declared` has, with those of its columns that `declared` lacks, where it has any.
    static std::map<QString, QStringList> Undeclared(const DatabaseSchema& schema, const DatabaseConfig& declared);
    /// The tables of those whose every undeclared column stands where `declared` has one that the table lacks, one
    /// character apart from it, as a changed byte leaves a name. A column that a newer build adds, or that an older
    /// build had and a later one dropped or renamed, is not misnamed: such a table is the other build's to refuse or
    /// to carry over by name.
    static QStringList Misnamed(const DatabaseSchema& schema, const DatabaseConfig& declared);
    /// A file that is only read: neither it nor its log change.
    static std::shared_ptr<Database> ReadOnly(const QString& path);
    /// What can still be read of a file whose schema does not parse, as a copy in memory that is only read: each of its
    /// tables that `model`, an open database, has is read as `model` defines it, and no index is read but those of
    /// their keys. Where `misnamed` names tables, only those are read as `model` defines them, and the others as the
    /// file does. It is open from the start. Neither the file nor its log change.
    static std::shared_ptr<Database> Salvaged(
        const QString& path, const Database& model, const QStringList& misnamed = {});

    /// To be called before another file takes the place of a closed database, which would be ruined by a journal that
    /// is not its own. Fails if an existing database still needs its journal.
    static void RemoveJournals(const QString& path);

    ~Database();

    DatabaseConfig& Config() { return config; }

    /// Does nothing when it is open already. A working file that has columns which were not declared is refused.
    void Open();
    void Close();
    /// Moves what the write-ahead log holds into the file itself and empties the log, so that the file alone holds
    /// every commit. Fails while a transaction is open.
    void Checkpoint();

    const DatabaseSchema& Schema() const;
    QByteArray Image() const;

    Selection Select(const QString& query, const QueryArguments& arguments = {});
    std::int64_t SelectCount(const QString& query, const QueryArguments& arguments = {});
    Selection SelectKey(const QString& table, const Scalar& key);

    /// Advances a counter that starts at zero, and returns it.
    std::int64_t NewId(std::uint8_t name, std::int64_t step);

    /// Why the last transaction that wrote was lost, until a later one is kept.
    const std::optional<WriteFault>& LastWriteFault() const { return writeFault; }
    /// Raised at every write that is lost, and at the first one kept after it.
    Event<> WriteFaultChanged;

private:
    friend class Transaction;
    class Session;

    Database(QString path, QByteArray image, bool isReadOnly = false);
    Session& Opened() const;
    void NoteWrite(std::optional<WriteFault> fault);

    QString path;
    QByteArray image;
    bool isReadOnly;
    DatabaseConfig config;
    std::unique_ptr<Session> session;
    std::optional<WriteFault> writeFault;
};

enum class CommitResult { OK, UniqueIndexConflict, RecordNotFound, Aborted };
QString ToString(CommitResult result);

/// All of its writes, or none. A write that the data refuses returns false, a fault of the disk is thrown, and either
/// fails the commit. What is not committed is rolled back on destruction.
class Transaction {
public:
    enum class Write { Insert, Replace, Update };

    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// `key` names the row that an `Update` overwrites.
    bool Put(Write write, const QString& table, const Scalar& key, const QStringList& columns, Row row);
    /// A key that is not stored is no failure.
    bool Delete(const QString& table, const Scalar& key);

    CommitResult Commit();
    void Rollback();

private:
    template <class Action>
    bool Attempt(Action action);

    Database& database;
    CommitResult result = CommitResult::OK;
    bool isActive = true;
    bool hasWritten = false; ///< Only a commit that wrote shows that the disk keeps writes again.
};

} // namespace Platform

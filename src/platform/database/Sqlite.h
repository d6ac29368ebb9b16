#pragma once

#include "platform/database/Database.h"

struct sqlite3;
struct sqlite3_stmt;

/// SQLite's handles as objects that clean up after themselves and throw a `DatabaseError` when something fails.
namespace Platform::Sqlite {

/// A write that a key or a unique index refuses.
class ConstraintError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// A file that is not a database, or one whose content contradicts itself.
class DamageError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The name of a table, column or index as it stands in SQL.
QString Quoted(QString name);

/// Whether the fields of a file's header that SQLite always writes alike hold what it writes, and those that the file
/// itself shows agree with it: its page size with its length and its first page, its count of pages with its length
/// and its write-ahead log, and its text encoding with the game's. Without them SQLite reads nothing of the file, or
/// not all of it. `start` is the file's first page, or its first 65536 bytes; `hasLog` says whether its log holds
/// anything.
bool HasSoundHeader(const QByteArray& start, qint64 fileSize, bool hasLog);
/// Sets those fields back where they are damaged, in the bytes of the whole file; the rest of the header stays.
void MendHeader(QByteArray& file, bool hasLog);

class Statement {
public:
    /// Runs it to its end. The arguments fill ?1, ?2 and so on.
    std::vector<Row> Run(const Row& arguments = {});

private:
    friend class Handle;

    explicit Statement(sqlite3_stmt* prepared);
    Row ReadRow() const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

class Handle {
public:
    enum class Access { ReadWrite, MayCreate, ReadOnly };

    Handle(const QString& path, Access access);
    /// A database in memory that starts as a copy of the image.
    explicit Handle(const QByteArray& image);
    /// A copy in memory of a file whose schema does not parse, made to be read as far as it can be: it has the tables
    /// that `definitions` names, each defined by that text, and no indexes but those of their keys. Where `misnamed`
    /// names tables, only those take that text, and the others keep the file's own.
    static Handle Salvaged(
        const QString& path, const std::map<QString, QString>& definitions, const QStringList& misnamed = {});

    Statement Prepare(const QString& sql) const;
    std::vector<Row> Run(const QString& sql, const Row& arguments = {}) const { return Prepare(sql).Run(arguments); }

    int RowsChanged() const;
    bool IsInTransaction() const;
    QByteArray Image() const;
    /// Whether SQLite's own check finds the file sound. A damage that keeps it from being read at all counts as
    /// unsound; a fault of the disk is thrown.
    bool IsIntact() const;
    /// The text that defines each table, by its name.
    std::map<QString, QString> TableDefinitions() const;

private:
    /// Makes the database in memory a copy of the image.
    void Load(const QByteArray& image);
    /// From now on, a schema that does not parse is read as far as it does.
    void TolerateSchema() const;
    std::vector<Row> SchemaEntries() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace Platform::Sqlite

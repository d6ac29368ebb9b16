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

    Statement Prepare(const QString& sql) const;
    std::vector<Row> Run(const QString& sql, const Row& arguments = {}) const { return Prepare(sql).Run(arguments); }

    int RowsChanged() const;
    bool IsInTransaction() const;
    QByteArray Image() const;
    /// Whether SQLite's own check finds the file sound. A damage that keeps it from being read at all counts as
    /// unsound; a fault of the disk is thrown.
    bool IsIntact() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace Platform::Sqlite

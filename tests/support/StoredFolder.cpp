/*
 * Converts an SQLite file to SQL text and back. DatabaseAsText writes each table's definition
 * followed by its rows, then the indexes, in a fixed order so that texts can be compared.
 * DatabaseFromText runs such a text as one script.
 */
#include "support/StoredFolder.h"

#include "platform/Error.h"

#include <QStringList>

#include <sqlite3.h>

#include <memory>

namespace Testing {
namespace {

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Handle Opened(const QString& path, int flags)
{
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(path.toUtf8().constData(), &database, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // status is checked.
    Handle handle(database, &sqlite3_close);
    if (status != SQLITE_OK)
        throw Platform::Error(QString("The database \"%1\" cannot be opened.").arg(path));
    return handle;
}

/// Each row's first column as text.
QStringList Texts(sqlite3* database, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw Platform::Error("The database cannot run: " + sql + ": " + sqlite3_errmsg(database));
    QStringList texts;
    while (sqlite3_step(statement) == SQLITE_ROW)
        texts.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    // A statement left unfinalized would make sqlite3_close refuse to close the connection.
    sqlite3_finalize(statement);
    return texts;
}

QString Quoted(QString name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

} // namespace

QString DatabaseAsText(const QString& path)
{
    const Handle handle = Opened(path, SQLITE_OPEN_READONLY);
    const QStringList tables =
        Texts(handle.get(), "SELECT name FROM sqlite_schema WHERE type = 'table' AND sql NOT NULL ORDER BY name");
    QStringList lines;
    for (const QString& table : tables) {
        lines += Texts(handle.get(), QString("SELECT sql || ';' FROM sqlite_schema WHERE name = '%1'").arg(table));
        // Columns id and name become quote("id") and quote("name"), joined below into one
        // expression, so that a row comes out like INSERT INTO "users" VALUES (1, 'Ada');
        const QStringList columns = Texts(handle.get(),
            QString(R"(SELECT 'quote("' || replace(name, '"', '""') || '")' FROM pragma_table_info('%1'))").arg(table));
        // One statement to each row, with every value as SQLite itself quotes it.
        lines += Texts(handle.get(),
            QString("SELECT 'INSERT INTO %1 VALUES (' || %2 || ');' FROM %1 ORDER BY rowid")
                .arg(Quoted(table), columns.join(" || ', ' || ")));
    }
    // Indexes that SQLite makes itself for keys and unique columns have no SQL, and come back with
    // their tables.
    lines += Texts(handle.get(),
        "SELECT sql || ';' FROM sqlite_schema WHERE type = 'index' AND sql NOT NULL ORDER BY tbl_name, name");
    return lines.join('\n') + '\n';
}

void DatabaseFromText(const QString& text, const QString& path)
{
    const Handle handle = Opened(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The text must end in a line break and hold no transaction of its own. The journal mode
    // follows the commit, because SQLite cannot switch to a write-ahead log inside a transaction.
    const QString sql = "BEGIN;\n" + text + "COMMIT;\nPRAGMA journal_mode = WAL;";
    char* failure = nullptr;
    if (sqlite3_exec(handle.get(), sql.toUtf8().constData(), nullptr, nullptr, &failure) != SQLITE_OK) {
        // The message is copied before its buffer is freed.
        const QString reason = QString::fromUtf8(failure);
        sqlite3_free(failure);
        throw Platform::Error(QString("The database \"%1\" cannot be made: %2").arg(path, reason));
    }
}

} // namespace Testing

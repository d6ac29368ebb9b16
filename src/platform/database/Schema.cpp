/*
 * Collects the declared tables and indexes, then adds to an SQLite database what it lacks of them.
 * A table is declared before its indexes, and both before opening, because each declaration is
 * checked against the earlier ones. `ExtendSchema` compares the result with what `ReadSchema`
 * finds and only ever adds: columns that are not declared stay, and existing ones keep their type.
 */
#include "platform/database/Schema.h"

#include <QRegularExpression>

namespace Platform {

void DatabaseConfig::EnsureTable(const QString& name, std::vector<Column> columns, const QString& key)
{
    RequireClosed();
    if (std::ranges::count(tables, name, &Table::name))
        throw DatabaseError(QString("%1: %2").arg(AlreadyDeclared, name));
    if (!std::ranges::count(columns, key, &Column::name))
        throw DatabaseError(QString("The table \"%1\" has no key.").arg(name));
    tables.push_back({name, std::move(columns), key});
}

void DatabaseConfig::EnsureIndex(const QString& table, bool isUnique, const QString& column)
{
    RequireClosed();
    // "Name(64)" gives the column "Name" and the length 64. Plain "Name" leaves the second capture
    // empty, which `toInt` turns into 0, the mark for the whole text. A text of another form gives
    // an empty name, which the search for the column then refuses.
    static const QRegularExpression form(R"(\A(\w+)(?:\((\d+)\))?\z)");
    const QRegularExpressionMatch parts = form.match(column);
    const Index index{parts.captured(1), isUnique, parts.captured(2).toInt()};

    const auto declared = std::ranges::find(tables, table, &Table::name);
    if (declared == tables.end() || !std::ranges::count(declared->columns, index.column, &Column::name))
        throw DatabaseError(QString("There is no column \"%1\" of \"%2\" to index.").arg(column, table));
    // Length and uniqueness do not count here: "Name" and "Name(64)" are the same column, which
    // takes one declaration.
    if (std::ranges::count(declared->indexes, index.column, &Index::column))
        throw DatabaseError(QString("%1: %2.%3").arg(AlreadyDeclared, table, index.column));
    declared->indexes.push_back(index);
}

void DatabaseConfig::RequireClosed() const
{
    if (isOpen)
        throw DatabaseError("Tables and indexes are declared before the database is opened.");
}

namespace Sqlite {
namespace {

// Leaves out the key's constraints, since `AddColumns` uses it too and SQLite cannot add a primary
// key column to an existing table.
QString Definition(const DatabaseConfig::Column& column)
{
    static const std::map<Scalar::Kind, QString> types{
        {Scalar::Kind::Integer, "INTEGER"},
        {Scalar::Kind::Real, "REAL"},
        {Scalar::Kind::Text, "TEXT"},
        {Scalar::Kind::Guid, "BLOB"},
    };
    return Quoted(column.name) + " " + types.at(column.kind);
}

void CreateTable(const Handle& handle, const DatabaseConfig::Table& table)
{
    QStringList definitions;
    // NOT NULL is spelled out because SQLite otherwise accepts null in a primary key that is not
    // an INTEGER one.
    for (const auto& column : table.columns)
        definitions.append(Definition(column) + (column.name == table.key ? " NOT NULL PRIMARY KEY" : ""));
    handle.Run(QString("CREATE TABLE %1 (%2)").arg(Quoted(table.name), definitions.join(", ")));
}

// Rows that are already stored hold null in an added column.
void AddColumns(const Handle& handle, const DatabaseConfig::Table& table, const TableSchema& existing)
{
    for (const auto& column : table.columns) {
        if (!existing.columns.contains(column.name))
            handle.Run(QString("ALTER TABLE %1 ADD COLUMN %2").arg(Quoted(table.name), Definition(column)));
    }
}

void CreateIndex(const Handle& handle, const QString& table, const DatabaseConfig::Index& index)
{
    const auto create = [&](const QString& kind, const QString& expression) {
        // The kind is part of the name, so both indexes of one column can exist. IF NOT EXISTS
        // goes by this name alone: a changed length does not rebuild an index that is there.
        const QString name = Quoted(QString("%1 %2.%3").arg(kind.toLower(), table, index.column));
        handle.Run(QString("CREATE %1 IF NOT EXISTS %2 ON %3 (%4)").arg(kind, name, Quoted(table), expression));
    };
    const QString column = Quoted(index.column);
    // A unique "Name(64)" makes two indexes: a unique one on the first 64 characters, so texts
    // that differ only later conflict, and a plain one on the full text. Without uniqueness the
    // length has no effect.
    if (index.isUnique)
        create("UNIQUE INDEX", index.length ? QString("substr(%1, 1, %2)").arg(column).arg(index.length) : column);
    // An index on the start of a text is of no use to a query for all of it.
    if (!index.isUnique || index.length)
        create("INDEX", column);
}

} // namespace

DatabaseSchema ReadSchema(const Handle& handle)
{
    const char* const columns = "SELECT t.name, c.name, c.pk FROM sqlite_schema t, pragma_table_info(t.name) c "
                                "WHERE t.type = 'table' AND t.name != ?1 ORDER BY c.cid";
    DatabaseSchema schema;
    // There is one row for each column. Rows of different tables may alternate, but each table
    // still gets its columns in their own order.
    for (const Row& row : handle.Run(columns, {CounterTable})) {
        TableSchema& table = schema[row[0].As<QString>()];
        table.columns.append(row[1].As<QString>());
        if (row[2].As<bool>())
            table.key = table.columns.last();
    }
    return schema;
}

void ExtendSchema(const Handle& handle, const DatabaseConfig& config)
{
    const DatabaseSchema existing = ReadSchema(handle);
    // If a statement throws, such as a unique index over duplicate rows, COMMIT is not reached and
    // closing the connection discards the changes.
    handle.Run("BEGIN");
    for (const auto& table : config.Tables()) {
        if (existing.contains(table.name))
            AddColumns(handle, table, existing.at(table.name));
        else
            CreateTable(handle, table);
        // Comes after the columns, as an index may be on one that was just added.
        for (const auto& index : table.indexes)
            CreateIndex(handle, table.name, index);
    }
    handle.Run("COMMIT");
}

} // namespace Sqlite
} // namespace Platform

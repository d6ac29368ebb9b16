#pragma once

#include "platform/database/Database.h"

namespace Platform {

/// A query of the language described at `Database`, in SQL. Of its text only names that the schema knows get through.
struct Query {
    /// Fails, naming the fault, for a text that is no query or that names an unknown table or column.
    static Query Parse(const QString& text, const DatabaseSchema& schema);

    QStringList columns; ///< Of the table.
    QString source; ///< "FROM ... WHERE ...", with numbered arguments.
    QString order; ///< "ORDER BY ...".
    std::size_t argumentCount = 0;
};

/// Fails when there is no such table.
const TableSchema& TableNamed(const QString& name, const DatabaseSchema& schema);

} // namespace Platform

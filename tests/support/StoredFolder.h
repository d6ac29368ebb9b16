#pragma once

#include <QString>

namespace Testing {

/// The tables, indexes and rows of an SQLite file as SQL text, from which `DatabaseFromText` makes the file again.
QString DatabaseAsText(const QString& path);
/// Makes the file at `path` from such a text, as the game keeps its own: with a write-ahead log.
void DatabaseFromText(const QString& text, const QString& path);

} // namespace Testing

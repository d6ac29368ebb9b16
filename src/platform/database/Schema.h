#pragma once

#include "platform/database/Sqlite.h"

namespace Platform::Sqlite {

/// Holds the counters of `Database::NewId`, and is no part of the schema.
inline constexpr auto CounterTable = "$Counters";

DatabaseSchema ReadSchema(const Handle& handle);

/// Creates the declared tables, columns and indexes that the database lacks: all of them, or none.
void ExtendSchema(const Handle& handle, const DatabaseConfig& config);

} // namespace Platform::Sqlite

#pragma once

#include "framework/bootstrap/VersionService.h"
#include "framework/database/AutoBox.h"
#include "framework/mapper/DbSetMetaData.h"

namespace Corvane::Framework {

/// Builds the database of a new version in memory, from the player's and the shipped one, as each table's
/// `MigrateAttribute` says. A source may lack a table or columns. Any other failure is thrown: a partial result must
/// never take the place of the player's data.
class MigrationManager {
public:
    /// Of a damaged database, the player's tables that could be read and those that could not.
    struct Salvage {
        QStringList readTables;
        QStringList lostTables; ///< Also those that were read but for some of their texts or columns.
    };

    /// Without a version service, every table that has a migration type is taken from the player's database. With a
    /// salvage, a table of the player's that is missing or cannot be read is noted there and taken as empty; where the
    /// version has not changed, the tables that an update empties count among the player's.
    explicit MigrationManager(const VersionService* versionService, RecordTypes recordTypes = RecordRegistry::All(),
        Salvage* salvage = nullptr);

    static bool NeedMigrate(const VersionService& service);
    /// Whether a newer build than this one wrote the version file.
    static bool IsNewer(const VersionService& service);

    /// Opens and closes the two, and returns the result open. The version file is for the caller to renew, once the
    /// result is safely on the disk.
    std::shared_ptr<Platform::Database> MigrateUp(
        Platform::Database& persistentDatabase, Platform::Database& streamingDatabase) const;
    std::shared_ptr<Platform::Database> Cleanup(Platform::Database& streamingDatabase) const;

private:
    using Table = const DbSetMetaData&;
    using Box = const AutoBox&;

    std::vector<DbSetMetaData> MigrateModel(ModelFactory& modelManager) const;
    void MigrateTables(const std::vector<DbSetMetaData>& tables, Box currentDb, Box newDb, Box memoryDb) const;
    void SalvageTable(Table metaData, Box currentDb, Box newDb, Box memoryDb, MigrationType migrationType) const;
    void MigrateTable(Table metaData, Box currentDb, Box newDb, Box memoryDb, MigrationType migrationType) const;

    static void Truncate(Table) {}
    static void CopyToMemoryDb(Table metaData, Box dbToCopyFrom, Box memoryDb);
    static void MergeWithPreference(Table metaData, Box preferredDb, Box otherDb, Box memoryDb);
    void MigrateManual(Table metaData, Box oldDb, Box newDb, Box memoryDb) const;

    const VersionService* versionService;
    RecordTypes recordTypes;
    Salvage* salvage;
};

} // namespace Corvane::Framework

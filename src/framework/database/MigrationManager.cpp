/*
 * Declares the tables of the given record types in an empty in-memory database, then fills them
 * one by one from two source databases. `MigrateUp` sets up the three databases, `MigrateTables`
 * settles the migration type for each table, and `MigrateTable` picks the copy, merge or manual
 * path. With a salvage, a table that reads the player's file passes through `SalvageTable` first,
 * which can run the same path again over an empty source. A path that carries records gathers them
 * first and writes them in one insert at the end, so a failed read leaves the target table as it
 * was.
 */
#include "framework/database/MigrationManager.h"

#include "framework/database/Connection.h"
#include "framework/database/RowForm.h"
#include "platform/Log.h"

#include <QHash>
#include <QScopeGuard>

namespace Corvane::Framework {

using Platform::Database;

namespace {

/// A table that the file lacks has no records.
AnyRecords ReadTable(const DbSetMetaData& table, const AutoBox& source)
{
    if (!source.Schema().contains(table.TableName()))
        return {};
    return source.SelectRecords(&table.EntityType(), "from " + table.TableName());
}

void WriteTable(const DbSetMetaData& table, const AnyRecords& records, const AutoBox& target)
{
    if (!target.Insert(table.EntityType(), table.TableName(), records))
        throw Platform::Error(QString("The records of \"%1\" clash on a unique index.").arg(table.TableName()));
}

// Of several records with the same key, the last one stays in the hash, as `insert` replaces.
QHash<Guid, AnyRecord> ByKey(const DbSetMetaData& table, const AnyRecords& records)
{
    QHash<Guid, AnyRecord> byKey;
    for (const AnyRecord& record : records)
        byKey.insert(table.KeyOf(*record), record);
    return byKey;
}

/// Whether the table's records come from the player's database, and not only from the shipped one.
bool ReadsCurrent(MigrationType type)
{
    // The merging types and `Manual` read both files, so they pass this test and `ReadsShipped`
    // alike.
    return type != MigrationType::NoMigrate && type != MigrationType::MigrateNew;
}

bool ReadsShipped(MigrationType type)
{
    return type != MigrationType::NoMigrate && type != MigrationType::MigrateOld;
}

/// Where a file that the table is read from lacks it, says what is carried over instead.
void NoteMissing(const QString& table, bool isInCurrent, bool isInShipped, MigrationType type)
{
    const bool lacksCurrent = ReadsCurrent(type) && !isInCurrent;
    const bool lacksShipped = ReadsShipped(type) && !isInShipped;
    if (lacksCurrent && ReadsShipped(type) && isInShipped)
        Platform::Log::Message(
            QString("The player's data has no table \"%1\"; the shipped one is carried over.").arg(table));
    else if (lacksShipped && ReadsCurrent(type) && isInCurrent)
        Platform::Log::Message(
            QString("The shipped data has no table \"%1\"; the player's is carried over.").arg(table));
    else if (lacksCurrent || lacksShipped)
        Platform::Log::Message(QString("There is no table \"%1\" to carry over.").arg(table));
}

} // namespace

MigrationManager::MigrationManager(const VersionService* versionService, RecordTypes recordTypes, Salvage* salvage)
    : versionService(versionService)
    , recordTypes(std::move(recordTypes))
    , salvage(salvage)
{
}

// Not the opposite of `IsNewer`: a file saved by 1.3 build 40 and opened by 1.2 build 41 satisfies
// both, the one by its build number and the other by its version.
bool MigrationManager::NeedMigrate(const VersionService& service)
{
    return service.ApplicationVersion() > service.SavedVersion() || service.SavedBuildNumber() < service.BuildNumber();
}

bool MigrationManager::IsNewer(const VersionService& service)
{
    // The build number counts only between equal versions: saved 1.2 build 50 is not newer than
    // application 1.3 build 40.
    return service.SavedVersion() > service.ApplicationVersion()
        || (service.SavedVersion() == service.ApplicationVersion()
            && service.SavedBuildNumber() > service.BuildNumber());
}

std::shared_ptr<Database> MigrationManager::MigrateUp(Database& persistentDatabase, Database& streamingDatabase) const
{
    const auto memoryDatabase = Database::FromImage({});
    Connection connection(memoryDatabase);
    connection.Config().MinConfig();
    ModelFactory modelManager(connection);
    // The tables have to be declared before `memoryDatabase` is opened.
    const std::vector<DbSetMetaData> tables = MigrateModel(modelManager);

    // Set up before the sources are opened, so that they are closed even when the second `Open` or
    // a migration throws. It runs on return, which leaves the player's database open for the
    // schema check further down.
    const auto closeSources = qScopeGuard([&] {
        persistentDatabase.Close();
        streamingDatabase.Close();
    });
    memoryDatabase->Open();
    persistentDatabase.Open();
    streamingDatabase.Open();
    MigrateTables(tables, AutoBox(persistentDatabase), AutoBox(streamingDatabase), AutoBox(*memoryDatabase));
    if (salvage) {
        // A column that this build does not have is left out, as an update leaves it: what it held is lost.
        for (const auto& [table, columns] :
            Database::Undeclared(persistentDatabase.Schema(), memoryDatabase->Config())) {
            // A table that lost texts is already listed by `SalvageTable`, and one that was not
            // read is not in `readTables`, so no name is added twice here.
            if (salvage->readTables.contains(table) && !salvage->lostTables.contains(table))
                salvage->lostTables.append(table);
        }
    }

    if (!versionService)
        Platform::Log::Warning("Warning: Version service null.");
    return memoryDatabase;
}

std::shared_ptr<Database> MigrationManager::Cleanup(Database& streamingDatabase) const
{
    // One database plays both parts, so `Open` and `Close` each run twice on it. A merge then adds
    // nothing, since each key of the second reading is found in the first.
    return MigrateUp(streamingDatabase, streamingDatabase);
}

std::vector<DbSetMetaData> MigrationManager::MigrateModel(ModelFactory& modelManager) const
{
    std::vector<DbSetMetaData> tables;
    // The reference from `emplace_back` is good only until the vector grows again, so
    // `CreateModel` must not keep it.
    for (const RecordType* type : recordTypes)
        modelManager.CreateModel(tables.emplace_back(*type));
    return tables;
}

void MigrationManager::MigrateTables(
    const std::vector<DbSetMetaData>& tables, Box currentDb, Box newDb, Box memoryDb) const
{
    // A repair within one version is no update: what an update leaves to be fetched again, such as the progress of
    // achievements, is carried over as the damaged file holds it.
    const bool isSameVersion = salvage && versionService && !NeedMigrate(*versionService);
    for (Table table : tables) {
        // A table without the mark has been declared by now, so it exists in the result, but
        // empty.
        const auto* migrate = table.EntityType().info.marks.Find<MigrateAttribute>();
        if (!migrate)
            continue;
        const MigrationType type = isSameVersion && migrate->migrationType == MigrationType::NoMigrate
            ? MigrationType::MigrateOld
            : migrate->migrationType;
        // A table taken only from the shipped file has nothing of the player's to rescue and
        // appears in neither list.
        if (salvage && ReadsCurrent(type))
            SalvageTable(table, currentDb, newDb, memoryDb, type);
        else
            MigrateTable(table, currentDb, newDb, memoryDb, type);
    }
}

/// Whatever fails with the damaged records, the table is migrated as if the player had none.
void MigrationManager::SalvageTable(
    Table metaData, Box currentDb, Box newDb, Box memoryDb, MigrationType migrationType) const
{
    try {
        if (currentDb.Schema().contains(metaData.TableName())) {
            // Has to exist before the table is read: `FromColumn` reports unreadable texts through
            // `UnreadTexts::Note` while the rows are turned into records.
            const UnreadTexts unread;
            MigrateTable(metaData, currentDb, newDb, memoryDb, migrationType);
            // Reached only if the whole table went through. With unread texts the name goes into
            // both lists.
            salvage->readTables.append(metaData.TableName());
            // Some of what it holds, such as a setting, is lost all the same.
            if (unread.Count() > 0)
                salvage->lostTables.append(metaData.TableName());
            return;
        }
    } catch (const std::exception& failure) {
        Platform::Log::Message(QString("\"%1\" cannot be read: %2").arg(metaData.TableName(), failure.what()));
    }
    // Both a missing table and a failed one arrive here. The empty database has no tables, so
    // `ReadTable` yields no old records: `MigrateOld` leaves the table empty, while
    // `MergePreferOld` fills it with the shipped records. This second pass is outside the `try`,
    // so its failure ends the migration.
    salvage->lostTables.append(metaData.TableName());
    const auto nothing = Database::FromImage({});
    nothing->Open();
    MigrateTable(metaData, AutoBox(*nothing), newDb, memoryDb, migrationType);
}

void MigrationManager::MigrateTable(
    Table metaData, Box currentDb, Box newDb, Box memoryDb, MigrationType migrationType) const
{
    // This also keeps `MigrateManual`, which uses the version service unchecked, from running
    // without one.
    const MigrationType type = versionService ? migrationType : MigrationType::MigrateOld;
    NoteMissing(metaData.TableName(), currentDb.Schema().contains(metaData.TableName()),
        newDb.Schema().contains(metaData.TableName()), type);
    switch (type) {
    case MigrationType::NoMigrate:
        // Nothing needs deleting, because the target table starts out empty.
        return Truncate(metaData);
    case MigrationType::MigrateOld:
        return CopyToMemoryDb(metaData, currentDb, memoryDb);
    case MigrationType::MigrateNew:
        return CopyToMemoryDb(metaData, newDb, memoryDb);
    case MigrationType::MergePreferOld:
        return MergeWithPreference(metaData, currentDb, newDb, memoryDb);
    case MigrationType::MergePreferNew:
        return MergeWithPreference(metaData, newDb, currentDb, memoryDb);
    case MigrationType::Manual:
        return MigrateManual(metaData, currentDb, newDb, memoryDb);
    }
}

void MigrationManager::CopyToMemoryDb(Table metaData, Box dbToCopyFrom, Box memoryDb)
{
    WriteTable(metaData, ReadTable(metaData, dbToCopyFrom), memoryDb);
}

void MigrationManager::MergeWithPreference(Table metaData, Box preferredDb, Box otherDb, Box memoryDb)
{
    AnyRecords merged = ReadTable(metaData, preferredDb);
    // Whole records are chosen, never single fields: with keys A and B preferred and B and C in
    // the other, the result is A and B from the preferred one and C from the other.
    const QHash<Guid, AnyRecord> preferred = ByKey(metaData, merged);
    for (const AnyRecord& record : ReadTable(metaData, otherDb)) {
        if (!preferred.contains(metaData.KeyOf(*record)))
            merged.push_back(record);
    }
    WriteTable(metaData, merged, memoryDb);
}

void MigrationManager::MigrateManual(Table metaData, Box oldDb, Box newDb, Box memoryDb) const
{
    // Checked before any reading, so a table marked `Manual` whose class has no `Migrate` fails
    // even when both sources are empty.
    if (!metaData.EntityType().migrate)
        throw Platform::Error("Implement IManualMigratable on the set: " + metaData.TableName());

    AnyRecords kept;
    const auto migrate = [&](const AnyRecord& oldRecord, const AnyRecord& newRecord) {
        const AnyRecord result = metaData.EntityType().migrate(
            oldRecord, newRecord, versionService->SavedVersion(), versionService->ApplicationVersion());
        if (result)
            kept.push_back(result);
        return result != nullptr;
    };

    const AnyRecords newRecords = ReadTable(metaData, newDb);
    // Shipped records that no old one has been joined with yet. With old keys A and B and shipped
    // B and C, the calls get A with null, B with its shipped twin, and null with C.
    QHash<Guid, AnyRecord> unclaimed = ByKey(metaData, newRecords);
    for (const AnyRecord& oldRecord : ReadTable(metaData, oldDb)) {
        const Guid key = metaData.KeyOf(*oldRecord);
        // If the pair yields null, the shipped record stays unclaimed and is offered again below
        // on its own, so `Migrate` can see it twice.
        if (migrate(oldRecord, unclaimed.value(key)))
            unclaimed.remove(key);
    }
    // Goes through the vector and not the hash, whose order is arbitrary, so that the shipped
    // records keep their order.
    for (const AnyRecord& newRecord : newRecords) {
        if (unclaimed.contains(metaData.KeyOf(*newRecord)))
            migrate(nullptr, newRecord);
    }
    WriteTable(metaData, kept, memoryDb);
}

} // namespace Corvane::Framework

#include "framework/database/ConnectionFactories.h"

#include "framework/database/Connection.h"
#include "framework/database/MigrationManager.h"
#include "framework/util/IO.h"
#include "platform/Log.h"
#include "platform/database/Sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace Corvane::Framework {

namespace IO = Utilities::IO;
using Platform::Database;

WorkingCopyFactory::WorkingCopyFactory(QString workingFolder, const Platform::Folders& folders, RecordTypes recordTypes)
    : workingFolder(std::move(workingFolder))
    , persistentPath(Database::PathIn(this->workingFolder))
    , streamingPath(Database::PathIn(folders.shippedAssets))
    , recordTypes(std::move(recordTypes))
{
}

NewerDataError::NewerDataError(const QString& folder)
    : Error(QString("The game's data in \"%1\" was saved by a newer version of the game. Play on with that version, "
                    "or start this one with a fresh data folder elsewhere (--data-dir FOLDER).")
                .arg(QDir::toNativeSeparators(folder)))
{
}

void WorkingCopyFactory::Create(VersionService& service, ConnectionFactoryCallback callback)
{
    versionService = &service;
    connectionFactoryCallback = std::move(callback);
    if (MigrationManager::IsNewer(service))
        throw NewerDataError(workingFolder);
    if (!IO::FileExists(persistentPath))
        Run(&WorkingCopyFactory::CopyAndLoad);
    else if (IsDamaged())
        Run(&WorkingCopyFactory::RepairAndLoad);
    else if (MigrationManager::NeedMigrate(service))
        Run(&WorkingCopyFactory::MigrateAndLoad);
    else
        Load();
}

void WorkingCopyFactory::CopyAndLoad()
{
    ReplaceWorkingCopy(ReadShipped());
    Load();
}

void WorkingCopyFactory::MigrateAndLoad()
{
    const auto current = Database::InFolder(workingFolder);
    const auto shipped = Database::FromImage(ReadShipped());
    ReplaceWorkingCopy(MigrationManager(versionService, recordTypes).MigrateUp(*current, *shipped)->Image());
    // Last, so that whatever ends the run before this makes the next one migrate again.
    versionService->MigrationDone();
    Load();
}

/// Rebuilds the file as an update would, from what of the damaged one can be read, and puts that aside untouched.
/// When nothing can be read, the game starts afresh.
void WorkingCopyFactory::RepairAndLoad()
{
    const QByteArray shipped = ReadShipped();
    MigrationManager::Salvage salvage;
    QByteArray image = shipped;
    if (const auto current = OpenDamaged()) {
        const MigrationManager migration(versionService, recordTypes, &salvage);
        image = migration.MigrateUp(*current, *Database::FromImage(shipped))->Image();
    }
    // Until the new file is complete, the damaged one stays in its place, for the next start to try again.
    const QString rebuilt = persistentPath + ".rebuilt";
    IO::WriteAllBytes(rebuilt, salvage.readTables.isEmpty() ? shipped : image);
    const QString keptCopy = KeepAside();
    if (!QFile::rename(rebuilt, persistentPath))
        throw Platform::Error(QString("The file \"%1\" cannot be renamed.").arg(rebuilt));
    versionService->MigrationDone();
    repair = {keptCopy, salvage.readTables, salvage.lostTables};
    Platform::Log::Warning(
        QString("The database was damaged. It has been rebuilt, and the damaged file kept as \"%1\".").arg(keptCopy));
    Load();
}

/// Null when not even its list of tables can be read.
std::shared_ptr<Database> WorkingCopyFactory::OpenDamaged() const
{
    const auto damaged = Database::ReadOnly(persistentPath);
    try {
        damaged->Open();
        return damaged;
    } catch (const Platform::Sqlite::DamageError& failure) {
        Platform::Log::Message(QString("Nothing of \"%1\" can be read: %2").arg(persistentPath, failure.Message()));
        return nullptr;
    }
}

/// An empty file counts: nothing writes one, so something has emptied it.
bool WorkingCopyFactory::IsDamaged() const
{
    return QFileInfo(persistentPath).size() == 0 || !Database::IsFileIntact(persistentPath);
}

/// Moves the file with its write-ahead log to a name that says when, so that nothing changes them.
QString WorkingCopyFactory::KeepAside() const
{
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
    QString kept = QDir(workingFolder).filePath(QString("db1 damaged %1.box").arg(stamp));
    for (int number = 2; QFile::exists(kept) || QFile::exists(kept + "-wal"); ++number)
        kept = QDir(workingFolder).filePath(QString("db1 damaged %1 (%2).box").arg(stamp).arg(number));
    const bool hasLog = QFileInfo(persistentPath + "-wal").size() > 0;
    for (const QString& ending : hasLog ? QStringList{"", "-wal"} : QStringList{""}) {
        if (!QFile::rename(persistentPath + ending, kept + ending)) {
            const QString cause = Platform::WriteRefusalIn(workingFolder);
            throw Platform::Error(
                QString("The damaged database \"%1\" cannot be moved aside. %2")
                    .arg(persistentPath, cause.isEmpty() ? "The folder cannot be written to." : cause));
        }
    }
    // An empty log and the log's index hold nothing of the player's.
    QFile::remove(persistentPath + "-wal");
    QFile::remove(persistentPath + "-shm");
    return kept;
}

void WorkingCopyFactory::Load()
{
    connectionFactoryCallback(Connection::InFolder(workingFolder));
}

QByteArray WorkingCopyFactory::ReadShipped() const
{
    const QByteArray image = IO::ReadAllBytes(streamingPath);
    if (image.isEmpty() || !Database::IsIntact(image))
        throw Platform::Error(QString("The game's own database \"%1\" is missing or damaged.").arg(streamingPath));
    return image;
}

void WorkingCopyFactory::ReplaceWorkingCopy(const QByteArray& image) const
{
    Database::RemoveJournals(persistentPath);
    IO::WriteAllBytes(persistentPath, image);
}

DefaultConnectionFactory::DefaultConnectionFactory(const Platform::Folders& folders, RecordTypes recordTypes)
    : WorkingCopyFactory(folders.persistentData, folders, std::move(recordTypes))
{
}

RoutineConnectionFactory::RoutineConnectionFactory(
    Platform::FrameLoop& loop, QString workingFolder, const Platform::Folders& folders, RecordTypes recordTypes)
    : Component(loop)
    , WorkingCopyFactory(std::move(workingFolder), folders, std::move(recordTypes))
{
}

Platform::Routine RoutineConnectionFactory::RunNextFrame(Step step)
{
    co_await Platform::NextFrame();
    try {
        (this->*step)();
    } catch (const std::exception& failure) {
        Failed.Raise(failure);
        throw;
    }
}

AndroidConnectionFactory::AndroidConnectionFactory(
    Platform::FrameLoop& loop, const Platform::Folders& folders, RecordTypes recordTypes)
    : RoutineConnectionFactory(loop, folders.persistentData, folders, std::move(recordTypes))
{
}

WebGLConnectionFactory::WebGLConnectionFactory(Platform::FrameLoop& loop, const Platform::Folders& folders,
    const CurrentBundleVersion& bundle, RecordTypes recordTypes)
    : RoutineConnectionFactory(
        loop, QDir(folders.persistentData).filePath(bundle.FileName()), folders, std::move(recordTypes))
{
}

EditorConnectionFactory::EditorConnectionFactory(const Platform::Folders& folders)
    : shippedAssets(folders.shippedAssets)
{
}

void EditorConnectionFactory::Create(VersionService&, ConnectionFactoryCallback connectionFactoryCallback)
{
    if (!EditorConnectionSingleton::connection)
        EditorConnectionSingleton::connection = Connection::InFolder(shippedAssets);
    if (connectionFactoryCallback)
        connectionFactoryCallback(EditorConnectionSingleton::connection);
}

} // namespace Corvane::Framework

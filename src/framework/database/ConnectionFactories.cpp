#include "framework/database/ConnectionFactories.h"

#include "framework/database/Connection.h"
#include "framework/database/MigrationManager.h"
#include "framework/util/IO.h"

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

void WorkingCopyFactory::Create(VersionService& service, ConnectionFactoryCallback callback)
{
    versionService = &service;
    connectionFactoryCallback = std::move(callback);
    // An empty file holds nothing of the player's: it is what a crash of the machine may leave of a fresh copy.
    if (!IO::FileExists(persistentPath) || QFileInfo(persistentPath).size() == 0)
        Run(&WorkingCopyFactory::CopyAndLoad);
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

#include "framework/database/ConnectionFactories.h"

#include "framework/database/Connection.h"
#include "framework/database/MigrationManager.h"
#include "framework/mapper/DbSetMetaData.h"
#include "framework/util/IO.h"
#include "framework/util/JsonSerializeExtensions.h"
#include "platform/Environment.h"
#include "platform/Log.h"
#include "platform/database/Sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace Corvane::Framework {

namespace IO = Utilities::IO;
using Platform::Database;

namespace {

/// A repair's outcome as its note holds it. The kept copy is named within the data folder, which may move.
struct RepairNote {
    QString keptCopy;
    std::vector<QString> readTables;
    std::vector<QString> lostTables;

    static void Describe(Platform::Record<RepairNote>& record)
    {
        record.Field("keptCopy", &RepairNote::keptCopy)
            .Field("readTables", &RepairNote::readTables)
            .Field("lostTables", &RepairNote::lostTables);
    }
};

} // namespace

void DatabaseRepair::Seen()
{
    if (QFile file(note); file.exists() && !file.remove())
        Platform::Log::Message(QString("The note \"%1\" cannot be removed: %2").arg(note, file.errorString()));
    *this = {};
}

WorkingCopyFactory::WorkingCopyFactory(QString workingFolder, const Platform::Folders& folders, RecordTypes recordTypes)
    : workingFolder(std::move(workingFolder))
    , persistentPath(Database::PathIn(this->workingFolder))
    , streamingPath(Database::PathIn(folders.shippedAssets))
    , recordTypes(std::move(recordTypes))
{
    // The tables and columns of this build, as every working copy has them.
    const auto model = Database::FromImage({});
    Connection connection(model);
    ModelFactory declaring(connection);
    for (const RecordType* type : this->recordTypes)
        declaring.CreateModel(DbSetMetaData(*type));
    declared = model->Config();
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
    if (IO::FileExists(RebuiltPath()))
        FinishRepair();
    RemoveMendedCopy();
    repair = ReadNote();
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

/// Rebuilds the file as an update would, from what of the damaged one can be read, and keeps that aside untouched.
/// When nothing can be read, the game starts afresh.
void WorkingCopyFactory::RepairAndLoad()
{
    const QByteArray shipped = ReadShipped();
    MigrationManager::Salvage salvage;
    QByteArray image = shipped;
    if (const auto current = OpenDamaged(Readable(), shipped)) {
        const MigrationManager migration(versionService, recordTypes, &salvage);
        image = migration.MigrateUp(*current, *Database::FromImage(shipped))->Image();
    }
    RemoveMendedCopy();
    // The damaged file stays in its place until the rebuilt one is complete beside it, and its copy and the note of
    // what was kept are made before that: whatever ends the run, the next start finds the one or the other in place,
    // and the player is told of a rebuilt one until they have seen it.
    const QString keptCopy = KeepAside();
    const DatabaseRepair outcome{keptCopy, salvage.readTables, salvage.lostTables, NotePath()};
    try {
        WriteNote(outcome);
        Reached("note");
        IO::WriteAllBytes(RebuiltPath(), salvage.readTables.isEmpty() ? shipped : image);
        Reached("rebuilt");
    } catch (const std::exception&) {
        QFile::remove(keptCopy);
        QFile::remove(keptCopy + "-wal");
        QFile::remove(NotePath());
        throw;
    }
    PutRebuiltInPlace();
    versionService->MigrationDone();
    Reached("version");
    repair = outcome;
    Platform::Log::Warning(
        QString("The database was damaged. It has been rebuilt, and the damaged file kept as \"%1\".").arg(keptCopy));
    Load();
}

/// A repair that was cut short leaves its rebuilt file beside the damaged one, which it may replace; never a sound one.
void WorkingCopyFactory::FinishRepair() const
{
    if (IO::FileExists(persistentPath) && !IsDamaged()) {
        Platform::Log::Message(QString("The file \"%1\" is left from an earlier repair.").arg(RebuiltPath()));
        QFile::remove(RebuiltPath());
        return;
    }
    PutRebuiltInPlace();
}

/// A rebuilt file is complete, and the damaged one kept aside, before the rebuilt file gets its name.
void WorkingCopyFactory::PutRebuiltInPlace() const
{
    // The damaged file's log would be read into the rebuilt one.
    for (const char* ending : {"-wal", "-shm"}) {
        if (QFile journal(persistentPath + ending); journal.exists() && !journal.remove())
            throw Platform::Error(QString("The file \"%1\" cannot be removed.").arg(journal.fileName()));
        Reached(ending);
    }
    if (::rename(QFile::encodeName(RebuiltPath()).constData(), QFile::encodeName(persistentPath).constData()) != 0) {
        const QString cause = Platform::WriteRefusal(errno);
        throw Platform::Error(QString("The file \"%1\" cannot be renamed. %2")
                                  .arg(RebuiltPath(), cause.isEmpty() ? "The folder cannot be written to." : cause));
    }
    Reached("in place");
}

QString WorkingCopyFactory::RebuiltPath() const
{
    return persistentPath + ".rebuilt";
}

QString WorkingCopyFactory::NotePath() const
{
    return QDir(workingFolder).filePath("db1 repair.json");
}

void WorkingCopyFactory::WriteNote(const DatabaseRepair& outcome) const
{
    const RepairNote note{QFileInfo(outcome.keptCopy).fileName(),
        {outcome.readTables.begin(), outcome.readTables.end()}, {outcome.lostTables.begin(), outcome.lostTables.end()}};
    IO::WriteAllText(NotePath(), JsonSerializeExtensions::JsonSerialize(note, true));
}

/// Empty when there is no note, or when it cannot be read.
DatabaseRepair WorkingCopyFactory::ReadNote() const
{
    if (!IO::FileExists(NotePath()))
        return {};
    const auto note =
        JsonSerializeExtensions::TryJsonDeserialize<RepairNote>(QString::fromUtf8(IO::ReadAllBytes(NotePath())));
    if (!note || note->keptCopy.isEmpty()) {
        Platform::Log::Message(QString("The note \"%1\" of an earlier repair cannot be read.").arg(NotePath()));
        return {};
    }
    return {QDir(workingFolder).filePath(note->keptCopy), {note->readTables.begin(), note->readTables.end()},
        {note->lostTables.begin(), note->lostTables.end()}, NotePath()};
}

/// What a repair reads: the damaged file itself, or where the fields of its header that SQLite always writes alike or
/// that the file itself shows are damaged, which keeps all or some of it from being read, a copy beside it with those
/// set back. A copy that the disk refuses stops the repair, as any other write that it refuses, for a later start to
/// try again.
QString WorkingCopyFactory::Readable() const
{
    if (Database::HasSoundHeader(persistentPath))
        return persistentPath;
    Database::CopyWithHeaderMended(persistentPath, MendedCopyPath());
    Reached("mended copy");
    // Where no page size fits both the file's length and its first page, SQLite still reads what it can of the copy.
    if (!Database::HasSoundHeader(MendedCopyPath()))
        Platform::Log::Message(QString("The header of \"%1\" cannot be wholly mended.").arg(persistentPath));
    return MendedCopyPath();
}

/// Made beside the database, where the repair writes anyway: the system's temporary folder may be on another disk.
QString WorkingCopyFactory::MendedCopyPath() const
{
    return persistentPath + ".mending";
}

/// It is only read, and a run that ended while it was read leaves it.
void WorkingCopyFactory::RemoveMendedCopy() const
{
    for (const char* ending : {"", "-wal", "-shm"}) {
        if (QFile copy(MendedCopyPath() + ending); copy.exists() && !copy.remove())
            Platform::Log::Message(QString("The file \"%1\" cannot be removed.").arg(copy.fileName()));
    }
}

/// Null when not even its list of tables can be read. Where its schema does not parse, the player's tables may still
/// be whole: they are read one by one, as the shipped file defines them. So is a table whose definition names a column
/// that this build does not know where it lacks one that this build has, one character apart, which a changed byte
/// does. Every other table is read by the names of its columns, as an update reads it.
std::shared_ptr<Database> WorkingCopyFactory::OpenDamaged(const QString& path, const QByteArray& shipped) const
{
    QStringList misnamed;
    try {
        const auto damaged = Database::ReadOnly(path);
        damaged->Open();
        misnamed = Database::Misnamed(damaged->Schema(), declared);
        if (misnamed.isEmpty())
            return damaged;
        damaged->Close();
        Platform::Log::Message(QString("The schema of \"%1\" names columns that this build does not know in %2.")
                                   .arg(persistentPath, misnamed.join(", ")));
    } catch (const Platform::Sqlite::DamageError& failure) {
        Platform::Log::Message(
            QString("The schema of \"%1\" cannot be read: %2").arg(persistentPath, failure.Message()));
    }
    try {
        return Database::Salvaged(path, *ShippedAsDeclared(shipped), misnamed);
    } catch (const Platform::DatabaseError& failure) {
        Platform::Log::Message(QString("Nothing of \"%1\" can be read: %2").arg(persistentPath, failure.Message()));
        return nullptr;
    }
}

/// The shipped file with the tables that this build adds to every working copy, such as the settings.
std::shared_ptr<Database> WorkingCopyFactory::ShippedAsDeclared(const QByteArray& shipped) const
{
    const auto model = Database::FromImage(shipped);
    Connection connection(model);
    ModelFactory declaring(connection);
    for (const RecordType* type : recordTypes)
        declaring.CreateModel(DbSetMetaData(*type));
    model->Open();
    return model;
}

/// An empty file counts: nothing writes one, so something has emptied it.
bool WorkingCopyFactory::IsDamaged() const
{
    return QFileInfo(persistentPath).size() == 0 || !Database::IsFileIntact(persistentPath, declared);
}

/// Keeps the file with its write-ahead log under a name that says when, where nothing changes them. They keep their
/// own names too, until the rebuilt file takes their place.
QString WorkingCopyFactory::KeepAside() const
{
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
    QString kept = QDir(workingFolder).filePath(QString("db1 damaged %1.box").arg(stamp));
    for (int number = 2; QFile::exists(kept) || QFile::exists(kept + "-wal"); ++number)
        kept = QDir(workingFolder).filePath(QString("db1 damaged %1 (%2).box").arg(stamp).arg(number));
    const bool hasLog = QFileInfo(persistentPath + "-wal").size() > 0;
    for (const QString& ending : hasLog ? QStringList{"", "-wal"} : QStringList{""}) {
        // A second name costs no room; a copy is for a disk that has no such names.
        const QByteArray from = QFile::encodeName(persistentPath + ending);
        if (::link(from.constData(), QFile::encodeName(kept + ending).constData()) != 0
            && !QFile::copy(persistentPath + ending, kept + ending)) {
            const QString cause = Platform::WriteRefusalIn(workingFolder);
            QFile::remove(kept);
            throw Platform::Error(
                QString("The damaged database \"%1\" cannot be kept aside. %2")
                    .arg(persistentPath, cause.isEmpty() ? "The folder cannot be written to." : cause));
        }
        Reached(ending.isEmpty() ? "kept" : "kept -wal");
    }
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

#pragma once

#include "framework/bootstrap/VersionService.h"
#include "framework/database/IConnection.h"
#include "framework/database/RecordType.h"
#include "platform/Component.h"
#include "platform/database/Database.h"

namespace Corvane::Framework {

using ConnectionFactoryCallback = std::function<void(std::shared_ptr<IConnection>)>;

/// Data that a newer build wrote, which this one must leave as it is.
class NewerDataError : public Platform::Error {
public:
    explicit NewerDataError(const QString& folder);
};

/// What the last repair of a damaged database file did, until the player has seen it. Empty when there is none.
struct DatabaseRepair {
    QString keptCopy; ///< Where the damaged file lies now, as it was found.
    QStringList readTables; ///< The player's tables that were carried over.
    QStringList lostTables; ///< The player's tables that could not be read, wholly or in part.
    QString note; ///< The file that keeps this for a later start, in case the run ends before the player has seen it.

    bool IsEmpty() const { return keptCopy.isEmpty(); }
    /// Forgets it, also on the disk.
    void Seen();
};

class IConnectionFactory {
public:
    virtual ~IConnectionFactory() = default;

    /// Prepares the database file and hands over a closed connection to it, once.
    virtual void Create(VersionService& versionService, ConnectionFactoryCallback connectionFactoryCallback) = 0;
};

/// Works on a copy of the shipped database, which it makes on the first run and migrates after an update. A failure
/// hands over nothing and leaves a file that the next start can use.
class WorkingCopyFactory : public IConnectionFactory {
public:
    void Create(VersionService& versionService, ConnectionFactoryCallback connectionFactoryCallback) override;

    /// Until the player has been told.
    DatabaseRepair& Repair() { return repair; }

protected:
    using Step = void (WorkingCopyFactory::*)();

    WorkingCopyFactory(QString workingFolder, const Platform::Folders& folders, RecordTypes recordTypes);

    /// Takes a step that has to read the shipped file, now or later.
    virtual void Run(Step step) = 0;
    /// Called after each step of a repair that changes the data folder, where a kill may end the run.
    virtual void Reached(const char* /*step*/) const {}

private:
    void CopyAndLoad();
    void MigrateAndLoad();
    void RepairAndLoad();
    void Load();

    bool IsDamaged() const;
    QString Readable() const;
    QString MendedCopyPath() const;
    void RemoveMendedCopy() const;
    std::shared_ptr<Platform::Database> OpenDamaged(const QString& path, const QByteArray& shipped) const;
    std::shared_ptr<Platform::Database> ShippedAsDeclared(const QByteArray& shipped) const;
    QString KeepAside() const;
    void FinishRepair() const;
    void PutRebuiltInPlace() const;
    QString RebuiltPath() const;
    QString NotePath() const;
    void WriteNote(const DatabaseRepair& outcome) const;
    DatabaseRepair ReadNote() const;
    QByteArray ReadShipped() const;
    void ReplaceWorkingCopy(const QByteArray& image) const;

    QString workingFolder;
    QString persistentPath;
    QString streamingPath;
    RecordTypes recordTypes;
    Platform::DatabaseConfig declared;
    VersionService* versionService = nullptr;
    ConnectionFactoryCallback connectionFactoryCallback;
    DatabaseRepair repair;
};

/// Does everything before `Create` returns, and throws what fails.
class DefaultConnectionFactory : public WorkingCopyFactory {
public:
    explicit DefaultConnectionFactory(
        const Platform::Folders& folders, RecordTypes recordTypes = RecordRegistry::All());

private:
    void Run(Step step) override { (this->*step)(); }
};

/// Copies or migrates in the frame after `Create`.
class RoutineConnectionFactory : public Platform::Component, public WorkingCopyFactory {
public:
    /// What failed in that later frame, the callback included. It is logged as well.
    Platform::Event<const std::exception&> Failed;

protected:
    RoutineConnectionFactory(
        Platform::FrameLoop& loop, QString workingFolder, const Platform::Folders& folders, RecordTypes recordTypes);

private:
    void Run(Step step) override { StartCoroutine(RunNextFrame(step)); }
    Platform::Routine RunNextFrame(Step step);
};

/// The game's factory: the working copy is in the data folder.
class AndroidConnectionFactory : public RoutineConnectionFactory {
public:
    AndroidConnectionFactory(
        Platform::FrameLoop& loop, const Platform::Folders& folders, RecordTypes recordTypes = RecordRegistry::All());
};

/// For a data folder that several games share: the working copy is in a folder named after the bundle.
class WebGLConnectionFactory : public RoutineConnectionFactory {
public:
    WebGLConnectionFactory(Platform::FrameLoop& loop, const Platform::Folders& folders,
        const CurrentBundleVersion& bundle, RecordTypes recordTypes = RecordRegistry::All());
};

struct EditorConnectionSingleton {
    static inline std::shared_ptr<IConnection> connection;
};

/// For tools: every call gets the same connection, to the shipped file itself.
class EditorConnectionFactory : public IConnectionFactory {
public:
    explicit EditorConnectionFactory(const Platform::Folders& folders);

    void Create(VersionService& versionService, ConnectionFactoryCallback connectionFactoryCallback) override;

private:
    QString shippedAssets;
};

} // namespace Corvane::Framework

#pragma once

#include <QLockFile>

#include <memory>

/// Keeps a second process off a data folder for as long as it lives. One that a crashed process left does not count,
/// nor one that came with a copy of the folder, also from another machine.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// False when another game has the folder, or may have it. A folder that cannot be used at all is an error, and so
    /// is a lock file that this player cannot read.
    /// A lock of a game on `idleMachine`, where the player says that none runs, counts as left behind.
    bool TryAcquire(const QString& idleMachine = {});
    /// Where `TryAcquire` found the folder held by a game on another machine, which cannot be asked here, its name.
    QString OtherMachine() const { return otherMachine; }

private:
    /// Whether this game has the lock, another game has it, or the disk refuses it, as `file`'s error says.
    enum class Locking { Taken, Held, Refused };

    Locking Lock();
    bool IsHeldByALiveProcess(const QString& idleMachine);
    bool IsForThisFolder() const;

    QString folder;
    QString path;
    QString folderPath; ///< Names the folder that the lock is for, which a copy of it is not.
    std::unique_ptr<QLockFile> file;
    QString otherMachine;
    bool canLockFiles = true; ///< As the disk said when the lock was last looked at.
};

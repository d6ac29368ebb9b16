#pragma once

#include <QLockFile>

/// Keeps a second process off a data folder for as long as it lives. One that a crashed process left does not count,
/// nor one that came with a copy of the folder, also from another machine.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// False when another game has the folder. A folder that cannot be used at all is an error.
    bool TryAcquire();

private:
    bool IsHeldByALiveProcess() const;
    bool IsForThisFolder() const;

    QString folder;
    QString path;
    QString folderPath; ///< Names the folder that the lock is for, which a copy of it is not.
    QLockFile file;
};

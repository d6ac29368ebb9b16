#pragma once

#include <QLockFile>

/// Keeps a second process off a data folder for as long as it lives. One that a crashed process left does not count,
/// nor one that came with a copy of the folder.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString& folder);

    /// False when another game has the folder. A folder that cannot be used at all is an error.
    bool TryAcquire();

private:
    bool IsHeldByALiveProcess() const;

    QString folder;
    QString path;
    QLockFile file;
};

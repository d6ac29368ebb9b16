#include "app/DataFolderLock.h"

#include "platform/Environment.h"
#include "platform/Error.h"

DataFolderLock::DataFolderLock(const QString& folder)
    : folder(folder)
    , file(folder + "/hexharbour.lock")
{
    file.setStaleLockTime(0); // Age alone does not make it stale: a game may run for days.
}

bool DataFolderLock::TryAcquire()
{
    Platform::CreatePrivateFolder(folder);
    if (file.tryLock())
        return true;
    if (file.error() != QLockFile::LockFailedError)
        throw Platform::Error(QString("The folder \"%1\" cannot be written to.").arg(folder));
    return false;
}

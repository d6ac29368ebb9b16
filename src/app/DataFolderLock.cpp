#include "app/DataFolderLock.h"

#include "platform/Environment.h"
#include "platform/Error.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

DataFolderLock::DataFolderLock(const QString& folder)
    : folder(folder)
    , file(folder + "/hexharbour.lock")
{
    file.setStaleLockTime(0); // Age alone does not make it stale: a game may run for days.
}

bool DataFolderLock::TryAcquire()
{
    Platform::CreatePrivateFolder(folder);
    if (file.tryLock()) {
        QFile::setPermissions(folder + "/hexharbour.lock", QFile::ReadOwner | QFile::WriteOwner);
        return true;
    }
    if (file.error() == QLockFile::LockFailedError && IsHeldByALiveProcess())
        return false;
    // A lock that a killed game left cannot be replaced: the disk says why.
    const QString cause = Platform::WriteRefusalIn(folder);
    throw Platform::Error(QString("The folder \"%1\" cannot be written to.").arg(folder)
        + (cause.isEmpty() || cause == Platform::WriteRefusal(EACCES) ? "" : " " + cause));
}

bool DataFolderLock::IsHeldByALiveProcess() const
{
    qint64 process = 0;
    QString host;
    QString application;
    if (!file.getLockInfo(&process, &host, &application))
        return true;
    return host != QSysInfo::machineHostName() || ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

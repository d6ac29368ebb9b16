#include "app/DataFolderLock.h"

#include "platform/Environment.h"
#include "platform/Error.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

/// A running game keeps its lock file open and locked. A copy of that file, in a copy of its folder, is held by
/// nobody, though it names a process that lives.
bool IsHeldOpen(const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return true; // Nothing here tells; the process named in it does.
    const bool isFree = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    ::close(handle);
    return !isFree;
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : folder(folder)
    , path(folder + "/hexharbour.lock")
    , file(path)
{
    file.setStaleLockTime(0); // Age alone does not make it stale: a game may run for days.
}

bool DataFolderLock::TryAcquire()
{
    Platform::CreatePrivateFolder(folder);
    const auto lock = [this] {
        if (!file.tryLock())
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return true;
    };
    if (lock())
        return true;
    if (file.error() == QLockFile::LockFailedError && IsHeldByALiveProcess())
        return false;
    if (file.error() == QLockFile::LockFailedError && file.removeStaleLockFile() && lock())
        return true;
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
    if (host != QSysInfo::machineHostName())
        return true;
    const bool isAlive = ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
    return isAlive && IsHeldOpen(path);
}

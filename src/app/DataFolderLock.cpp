#include "app/DataFolderLock.h"

#include "platform/Environment.h"
#include "platform/Error.h"

#include <QFile>
#include <QSysInfo>

#include <chrono>
#include <optional>
#include <thread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// The folder's own number on its disk, which a folder shared between machines keeps and a copy does not.
std::optional<ino_t> Identity(const QString& folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return std::nullopt;
    return status.st_ino;
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : folder(folder)
    , path(folder + "/hexharbour.lock")
    , folderPath(path + ".folder")
    , file(path)
{
    file.setStaleLockTime(0); // Age alone does not make it stale: a game may run for days.
}

DataFolderLock::~DataFolderLock()
{
    if (file.isLocked())
        QFile::remove(folderPath);
}

bool DataFolderLock::TryAcquire()
{
    Platform::CreatePrivateFolder(folder);
    const auto lock = [this] {
        if (!file.tryLock())
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // Without it a game elsewhere counts as running: the folder may be shared.
        if (const auto identity = Identity(folder); identity) {
            QFile named(folderPath);
            if (named.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner))
                named.write(QByteArray::number(static_cast<qulonglong>(*identity)));
        }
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
    // A game killed as it wrote its lock leaves one that names nobody; one that is writing it now has named itself a
    // moment later.
    if (!file.getLockInfo(&process, &host, &application)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!file.getLockInfo(&process, &host, &application))
            return IsHeldOpen(path);
    }
    // Another machine's process cannot be asked for, and its lock on a shared disk may not reach this one; where it
    // does, it tells even when that disk gives the folder another number there.
    if (host != QSysInfo::machineHostName())
        return IsForThisFolder() || IsHeldOpen(path);
    const bool isAlive = ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
    return isAlive && IsHeldOpen(path);
}

/// Whether the lock was taken in this folder rather than in the one that it was copied from. Unless it tells, it was.
bool DataFolderLock::IsForThisFolder() const
{
    QFile named(folderPath);
    const auto identity = Identity(folder);
    if (!identity || !named.open(QIODevice::ReadOnly))
        return true;
    bool isNumber = false;
    const qulonglong noted = named.read(32).trimmed().toULongLong(&isNumber);
    return !isNumber || noted == static_cast<qulonglong>(*identity);
}

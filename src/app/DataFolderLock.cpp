#include "app/DataFolderLock.h"

#include "platform/Environment.h"
#include "platform/Error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <optional>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// How long a start may take, at the most, between making its lock file and naming itself in it: a loaded machine may
/// stall it for seconds.
constexpr qint64 LongestStartInSeconds = 30;

/// A running game keeps its lock file open and locked, where the disk can lock files; one that cannot, or a game that
/// has not locked it yet, leaves it free all the same. A disk that cannot lock files says so in `canLockFiles`.
bool IsHeldOpen(const QString& path, bool& canLockFiles)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return true; // Nothing here tells; the process named in it does.
    const int result = ::flock(handle, LOCK_EX | LOCK_NB);
    const int cause = errno;
    ::close(handle);
    canLockFiles = result == 0 || (cause != ENOLCK && cause != EOPNOTSUPP && cause != ENOSYS);
    return result != 0 && canLockFiles;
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

bool DataFolderLock::TryAcquire(const QString& idleMachine)
{
    Platform::CreatePrivateFolder(folder);
    otherMachine.clear();
    if (Lock())
        return true;
    if (file.error() == QLockFile::LockFailedError) {
        if (IsHeldByALiveProcess(idleMachine))
            return false;
        // Two starts that both find the lock left behind must not both replace it, the later one removing the earlier
        // one's new lock: one at a time looks again and replaces it, and keeps the others off until its own is whole.
        QLockFile replacing(path + ".rmlock");
        if (!replacing.tryLock(0) && replacing.error() == QLockFile::LockFailedError)
            return false;
        if (replacing.isLocked()) {
            QFile::setPermissions(replacing.fileName(), QFile::ReadOwner | QFile::WriteOwner);
            if (IsHeldByALiveProcess(idleMachine))
                return false;
            // A lock file removes itself only once it has locked itself, which a disk that cannot lock files refuses:
            // there the lock on replacing it keeps the other starts off.
            if (file.removeStaleLockFile() || !QFile::exists(path) || (!canLockFiles && QFile::remove(path))) {
                QFile::remove(folderPath); // Of the game that is gone, which may have had another folder.
                if (Lock())
                    return true;
                if (file.error() == QLockFile::LockFailedError)
                    return false; // Another start that found no lock was quicker.
            }
        }
    }
    // A lock that a killed game left cannot be replaced: the disk says why.
    const QString cause = Platform::WriteRefusalIn(folder);
    throw Platform::Error(QString("The folder \"%1\" cannot be written to.").arg(folder)
        + (cause.isEmpty() || cause == Platform::WriteRefusal(EACCES) ? "" : " " + cause));
}

bool DataFolderLock::Lock()
{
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
}

/// A lock is left behind only where its game is known to be gone, where it was taken in another folder, or where it
/// names nobody for longer than any start takes to name itself. That it is not held open is never enough: a disk may
/// not lock files, and a start may not have locked it yet.
bool DataFolderLock::IsHeldByALiveProcess(const QString& idleMachine)
{
    if (IsHeldOpen(path, canLockFiles))
        return true;
    qint64 process = 0;
    QString host;
    QString application;
    if (!file.getLockInfo(&process, &host, &application))
        return QFile::exists(path) && !IsOlderThanAnyStart();
    const bool isOtherMachines = !host.isEmpty() && host != QSysInfo::machineHostName();
    // A folder that machines share may have another number on each, where only the lock that its game holds tells that
    // it runs, which a disk that cannot lock files does not.
    if (!IsForThisFolder() && (canLockFiles || !isOtherMachines))
        return false;
    // Another machine's process cannot be asked for; only the player can tell that no game runs there.
    if (isOtherMachines) {
        otherMachine = host;
        return host != idleMachine;
    }
    // One whose number another program has now, or that was taken before the machine last started, the lock file has
    // taken over itself.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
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

/// Also where the clock has been put back since.
bool DataFolderLock::IsOlderThanAnyStart() const
{
    const QDateTime made = QFileInfo(path).lastModified().toUTC();
    return made.isValid() && std::abs(made.secsTo(QDateTime::currentDateTimeUtc())) > LongestStartInSeconds;
}

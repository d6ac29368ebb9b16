#include "app/DataFolderLock.h"

#include "platform/Environment.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <optional>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// How long a start may take, at the most, between making its lock file and naming itself in it: a loaded machine may
/// stall it for seconds. Replacing a lock left behind is part of a start.
constexpr qint64 LongestStartInSeconds = 30;

/// A running game keeps its lock file open and locked, where the disk can lock files; one that cannot, or a game that
/// has not locked it yet, leaves it free all the same. A disk that cannot lock files says so in `canLockFiles`.
bool IsHeldOpen(const QString& path, bool& canLockFiles)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        // As a game of another user may leave it: it tells nothing of a game that runs, and only the player can see to
        // it.
        if (errno == EACCES || errno == EPERM) {
            throw Platform::Error(QString("The game cannot read the lock file \"%1\", which a game started by "
                                          "another user may have left. Close that game, then remove the file.")
                                      .arg(path));
        }
        return false; // Nothing here tells; the process named in it does.
    }
    const int result = ::flock(handle, LOCK_EX | LOCK_NB);
    const int cause = errno;
    ::close(handle);
    canLockFiles = result == 0 || (cause != ENOLCK && cause != EOPNOTSUPP && cause != ENOSYS);
    return result != 0 && canLockFiles;
}

/// The game that a lock file names, where it names one.
struct Holder {
    qint64 process = 0;
    QString host;
    QByteArray machine; ///< Tells apart machines that share a name, as machines made from one image often do.
};

std::optional<Holder> HolderOf(const QString& path)
{
    QFile lock(path);
    if (!lock.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The process number, the program, the host name, the machine's own number and that of its last start.
    const QList<QByteArray> lines = lock.read(4096).split('\n');
    bool isNumber = false;
    const Holder holder{lines.value(0).toLongLong(&isNumber), QString::fromUtf8(lines.value(2)), lines.value(3)};
    if (!isNumber || holder.process <= 0)
        return std::nullopt;
    return holder;
}

/// Unless the lock names another.
bool IsOfThisMachine(const Holder& holder)
{
    return (holder.host.isEmpty() || holder.host == QSysInfo::machineHostName())
        && (holder.machine.isEmpty() || holder.machine == QSysInfo::machineUniqueId());
}

bool IsRunning(qint64 process)
{
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

/// Also where the clock has been put back since.
bool IsOlderThanAnyStart(const QString& path)
{
    const QDateTime made = QFileInfo(path).lastModified().toUTC();
    return made.isValid() && std::abs(made.secsTo(QDateTime::currentDateTimeUtc())) > LongestStartInSeconds;
}

/// A lock file removes itself only once it has locked itself, which a disk that cannot lock files refuses: there it is
/// removed by its name.
bool RemoveLeftBehind(QLockFile& lock, bool canLockFiles)
{
    return lock.removeStaleLockFile() || !QFile::exists(lock.fileName())
        || (!canLockFiles && QFile::remove(lock.fileName()));
}

/// The lock on replacing a lock left behind is itself left behind where its start is known to be gone, or where it is
/// older than any start takes.
bool RemoveLeftBehindReplacement(QLockFile& replacing)
{
    bool canLockFiles = true;
    if (IsHeldOpen(replacing.fileName(), canLockFiles))
        return false;
    const auto holder = HolderOf(replacing.fileName());
    const bool isGone = holder && IsOfThisMachine(*holder) && !IsRunning(holder->process);
    return (isGone || IsOlderThanAnyStart(replacing.fileName())) && RemoveLeftBehind(replacing, canLockFiles);
}

std::unique_ptr<QLockFile> LockFile(const QString& path)
{
    auto file = std::make_unique<QLockFile>(path);
    file->setStaleLockTime(0); // Age alone does not make it stale: a game may run for days.
    return file;
}

/// A lock file that this game locked once another game had taken its name: ended, it would remove that game's lock.
void KeepToTheEnd(std::unique_ptr<QLockFile> superseded)
{
    static auto* const kept = new std::vector<std::unique_ptr<QLockFile>>;
    kept->push_back(std::move(superseded));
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
    , file(LockFile(path))
{
}

DataFolderLock::~DataFolderLock()
{
    if (file->isLocked())
        QFile::remove(folderPath);
}

bool DataFolderLock::TryAcquire(const QString& idleMachine)
{
    Platform::CreatePrivateFolder(folder);
    otherMachine.clear();
    const Locking locking = Lock();
    if (locking == Locking::Taken)
        return true;
    if (locking == Locking::Held) {
        if (IsHeldByALiveProcess(idleMachine))
            return false;
        // Two starts that both find the lock left behind must not both replace it, the later one removing the earlier
        // one's new lock: one at a time looks again and replaces it, and keeps the others off until its own is whole.
        // A start killed as it replaced it leaves that lock too, which cannot remove itself where the disk cannot lock
        // files.
        QLockFile replacing(path + ".rmlock");
        const bool isReplacing = replacing.tryLock(0)
            || (replacing.error() == QLockFile::LockFailedError && RemoveLeftBehindReplacement(replacing)
                && replacing.tryLock(0));
        if (!isReplacing && replacing.error() == QLockFile::LockFailedError)
            return false;
        if (isReplacing) {
            QFile::setPermissions(replacing.fileName(), QFile::ReadOwner | QFile::WriteOwner);
            if (IsHeldByALiveProcess(idleMachine))
                return false;
            // On a disk that cannot lock files, the lock on replacing it keeps the other starts off.
            if (RemoveLeftBehind(*file, canLockFiles)) {
                QFile::remove(folderPath); // Of the game that is gone, which may have had another folder.
                if (const Locking replaced = Lock(); replaced != Locking::Refused)
                    return replaced == Locking::Taken; // Else another start that found no lock was quicker.
            }
        }
    }
    // A lock that a killed game left cannot be replaced: the disk says why.
    const QString cause = Platform::WriteRefusalIn(folder);
    throw Platform::Error(QString("The folder \"%1\" cannot be written to.").arg(folder)
        + (cause.isEmpty() || cause == Platform::WriteRefusal(EACCES) ? "" : " " + cause));
}

DataFolderLock::Locking DataFolderLock::Lock()
{
    if (!file->tryLock())
        return file->error() == QLockFile::LockFailedError ? Locking::Held : Locking::Refused;
    // A start that stalled for longer than any start takes, between making its lock file and locking it, may have had
    // it taken over meanwhile: what it locked then has no name any more, and the lock by its name is the other game's.
    if (const auto holder = HolderOf(path);
        !holder || holder->process != QCoreApplication::applicationPid() || !IsOfThisMachine(*holder)) {
        KeepToTheEnd(std::exchange(file, LockFile(path)));
        return Locking::Held;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Without it a game elsewhere counts as running: the folder may be shared.
    if (const auto identity = Identity(folder); identity) {
        QFile named(folderPath);
        if (named.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner))
            named.write(QByteArray::number(static_cast<qulonglong>(*identity)));
    }
    return Locking::Taken;
}

/// A lock is left behind only where its game is known to be gone, where it was taken in another folder, or where it
/// names nobody for longer than any start takes to name itself. That it is not held open is never enough: a disk may
/// not lock files, and a start may not have locked it yet.
bool DataFolderLock::IsHeldByALiveProcess(const QString& idleMachine)
{
    if (IsHeldOpen(path, canLockFiles))
        return true;
    const auto holder = HolderOf(path);
    if (!holder)
        return QFile::exists(path) && !IsOlderThanAnyStart(path);
    const bool isOtherMachines = !IsOfThisMachine(*holder);
    // A folder that machines share may have another number on each, where only the lock that its game holds tells that
    // it runs, which a disk that cannot lock files does not.
    if (!IsForThisFolder() && (canLockFiles || !isOtherMachines))
        return false;
    // Another machine's process cannot be asked for; only the player can tell that no game runs there.
    if (isOtherMachines) {
        otherMachine = holder->host;
        return holder->host != idleMachine;
    }
    // One whose number another program has now, or that was taken before the machine last started, the lock file has
    // taken over itself.
    return IsRunning(holder->process);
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

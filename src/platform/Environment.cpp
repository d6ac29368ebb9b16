/*
 * Carries out the game's dealings with the system: private folders, reasons for refused writes,
 * the clock, random numbers and freed memory. Both the folder creation and the write test pass
 * their `errno` through `WriteRefusal`, so the player reads the same words for the same cause.
 */
#include "platform/Environment.h"

#include "platform/Error.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace Platform {

void CreatePrivateFolder(const QString& path)
{
    // Cleaned of a trailing slash, with which `path()` would name the folder itself instead of its
    // parent.
    const QFileInfo folder(QDir::cleanPath(QDir(path).absolutePath()));
    if (folder.isDir())
        return;
    // One by one, because `mkpath` leaves the folders above as open as the umask lets it.
    if (!folder.dir().exists())
        CreatePrivateFolder(folder.path());
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QDir().mkdir(folder.filePath(), ownerOnly)) {
        // `errno` is read at once, before the check below makes system calls of its own.
        const QString cause = WriteRefusal(errno);
        if (QFileInfo(folder.filePath()).isDir()) // Made meanwhile by someone else.
            return;
        throw Error(QString("The folder \"%1\" cannot be created.").arg(path) + (cause.isEmpty() ? "" : " " + cause));
    }
}

QString WriteRefusal(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return "There is no room left on the disk.";
    case EROFS:
        return "The disk is read-only.";
    case EACCES:
    case EPERM:
        return "The folder cannot be written to.";
    default:
        return {};
    }
}

// Empty does not prove that writing works: a missing folder gives ENOENT, for which `WriteRefusal`
// has no words.
QString WriteRefusalIn(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(".write-test"));
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return WriteRefusal(errno);
    const QByteArray block(4096, '\0');
    qsizetype written = 0;
    ssize_t step = 0;
    while (written < block.size() && (step = ::write(file, block.constData() + written, block.size() - written)) > 0)
        written += step; // A write that meets a limit stops short, and only the next one says why.
    // `fsync` brings out errors that the system would otherwise report only after `write` has
    // succeeded.
    const bool isWritten = written == block.size() && ::fsync(file) == 0;
    // Kept here because `close` and `unlink` may overwrite it.
    const int error = errno;
    ::close(file);
    ::unlink(path.constData());
    return isWritten ? QString() : WriteRefusal(error);
}

DateTime SystemClock::UtcNow() const
{
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

Random::Random(std::uint32_t seed)
    : engine(seed)
{
}

int Random::Range(int minimum, int maximum)
{
    // The distribution includes both ends, hence the minus one: `Range(0, 6)` gives 0 to 5. An
    // empty range such as `Range(3, 3)` gives 3 and leaves the engine where it was.
    return maximum > minimum ? std::uniform_int_distribution(minimum, maximum - 1)(engine) : minimum;
}

void GiveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace Platform

#include "platform/Environment.h"

#include "platform/Error.h"

#include <QDir>

namespace Platform {

void CreatePrivateFolder(const QString& path)
{
    const QFileInfo folder(QDir::cleanPath(QDir(path).absolutePath()));
    if (folder.isDir())
        return;
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QDir().mkpath(folder.path()) || !QDir().mkdir(folder.filePath(), ownerOnly))
        throw Error(QString("The folder \"%1\" cannot be created.").arg(path));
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
    return maximum > minimum ? std::uniform_int_distribution(minimum, maximum - 1)(engine) : minimum;
}

} // namespace Platform

#include "framework/bootstrap/VersionService.h"

#include "framework/util/IO.h"
#include "platform/Error.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>

namespace Corvane::Framework {

namespace IO = Utilities::IO;

VersionService::VersionService(const CurrentBundleVersion& bundle, const Platform::Folders& folders)
    : bundle(bundle)
    , path(QDir(folders.persistentData).filePath(bundle.FileName() + "_version.txt"))
{
}

void VersionService::Load(const VersionLoaded& versionLoaded)
{
    if (!SymanticVersion::IsValid(bundle.version))
        throw Platform::Error("Set application version, bundle version and build number.");
    applicationVersion = SymanticVersion(bundle.version);
    buildVersion = bundle.build;

    if (IO::FileExists(path)) {
        ReadSaved();
    } else {
        MigrationDone();
        isWrittenAnew = true;
    }
    versionLoaded();
}

void VersionService::MigrationDone()
{
    IO::WriteAllText(path, applicationVersion.ToString() + "/" + QString::number(buildVersion));
    savedVersion = applicationVersion;
    savedBuildNumber = buildVersion;
}

void VersionService::PutBack()
{
    if (!isWrittenAnew)
        return;
    if (found)
        IO::WriteAllBytes(path, *found);
    else
        QFile::remove(path);
}

void VersionService::ReadSaved()
{
    const QByteArray read = IO::ReadAllBytes(path);
    const QStringList pieces = QString::fromUtf8(read).split(u'/');
    bool isIntact = pieces.size() > 1;
    savedBuildNumber = isIntact ? pieces[1].toInt(&isIntact) : -1;
    const bool hasVersion = SymanticVersion::IsValid(pieces[0]);
    if (hasVersion)
        savedVersion = SymanticVersion(pieces[0]);
    if (isIntact && hasVersion)
        return;
    // No build writes such a file. Where the version still reads as another one's, that build's data is updated or
    // left alone; otherwise it is this build's, so that no update empties what only an update leaves to be fetched
    // again, such as the progress of achievements.
    Platform::Log::Warning("The version file is damaged.");
    if (hasVersion && savedVersion != applicationVersion) {
        savedBuildNumber = -1;
    } else {
        MigrationDone();
        isWrittenAnew = true;
        found = read;
    }
}

} // namespace Corvane::Framework

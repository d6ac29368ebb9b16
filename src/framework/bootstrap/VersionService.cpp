#include "framework/bootstrap/VersionService.h"

#include "framework/util/IO.h"
#include "platform/Error.h"
#include "platform/Log.h"

#include <QDir>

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

    if (IO::FileExists(path))
        ReadSaved();
    else
        MigrationDone();
    versionLoaded();
}

void VersionService::MigrationDone()
{
    IO::WriteAllText(path, applicationVersion.ToString() + "/" + QString::number(buildVersion));
    savedVersion = applicationVersion;
    savedBuildNumber = buildVersion;
}

void VersionService::ReadSaved()
{
    const QStringList pieces = QString::fromUtf8(IO::ReadAllBytes(path)).split(u'/');
    bool isIntact = true;
    savedBuildNumber = pieces.size() > 1 ? pieces[1].toInt(&isIntact) : -1;
    if (isIntact && SymanticVersion::IsValid(pieces[0])) {
        savedVersion = SymanticVersion(pieces[0]);
        return;
    }
    // Older than any build, so that the store is migrated and the file written anew.
    Platform::Log::Warning("The version file is damaged.");
    savedVersion = {0, 0, 0};
    savedBuildNumber = -1;
}

} // namespace Corvane::Framework

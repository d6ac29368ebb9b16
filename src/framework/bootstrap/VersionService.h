#pragma once

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/bootstrap/SymanticVersion.h"
#include "platform/Environment.h"

#include <functional>
#include <optional>

namespace Corvane::Framework {

/// Knows which build this is and, from the version file, which build last wrote the player's data.
class VersionService {
public:
    using VersionLoaded = std::function<void()>;

    VersionService(const CurrentBundleVersion& bundle, const Platform::Folders& folders);

    /// Reads the version file, writing it first on a fresh install, and calls back before it returns.
    void Load(const VersionLoaded& versionLoaded);
    /// Notes that the stored data now belongs to this build.
    void MigrationDone();
    /// Puts the version file back as `Load` found it, where it wrote the file anew: for a start that leaves the data
    /// alone.
    void PutBack();

    SymanticVersion ApplicationVersion() const { return applicationVersion; }
    int BuildNumber() const { return buildVersion; }

    SymanticVersion SavedVersion() const { return savedVersion; }
    void SetSavedVersion(SymanticVersion version) { savedVersion = version; }
    int SavedBuildNumber() const { return savedBuildNumber; }
    void SetSavedBuildNumber(int number) { savedBuildNumber = number; }

private:
    void ReadSaved();

    CurrentBundleVersion bundle;
    QString path;
    SymanticVersion applicationVersion;
    int buildVersion = 0;
    SymanticVersion savedVersion;
    int savedBuildNumber = 0;
    bool isWrittenAnew = false;
    std::optional<QByteArray> found; ///< The file's bytes before `Load` wrote it anew; none where it was lost.
};

} // namespace Corvane::Framework

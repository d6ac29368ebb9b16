#pragma once

#include "platform/DateTime.h"

#include <QString>

/// The facts of a build.
struct CurrentBundleVersion {
    QString bundleIdentifier;
    QString version;
    int build = 0;
    DateTime builtAt{}; ///< The date of its sources.

    /// Those of this build. Services are handed them, so that a test can play an update.
    static CurrentBundleVersion OfThisBuild();

    /// The identifier as it stands in the names of files and folders.
    QString FileName() const { return QString(bundleIdentifier).replace(u'.', u'_'); }
};

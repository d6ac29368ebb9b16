#pragma once

#include "platform/Environment.h"

#include <QTemporaryDir>

namespace Testing {

/// A path below the root of the checkout, such as "content/missions".
QString SourcePath(const QString& relative);
/// A path below the build folder, such as "bin/hexharbour".
QString BuildPath(const QString& relative);

/// A data folder that lasts for one test, beside the assets that the build ships.
class TestFolders : public Platform::Folders {
public:
    TestFolders();

    /// A path in the data folder.
    QString Path(const QString& name) const { return folder.filePath(name); }

private:
    QTemporaryDir folder;
};

} // namespace Testing

/*
 * Roots relative paths at folders fixed when compiling, and points the game's data at a temporary
 * folder.
 */
#include "support/TestFolders.h"

namespace Testing {

QString SourcePath(const QString& relative)
{
    return SOURCE_FOLDER "/" + relative;
}

QString BuildPath(const QString& relative)
{
    return BUILD_FOLDER "/" + relative;
}

TestFolders::TestFolders()
{
    persistentData = folder.path();
    shippedAssets = BuildPath("share/hexharbour");
}

} // namespace Testing

#include "framework/util/IO.h"
#include "framework/util/SpriteCache.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Testing;

TEST(Sprites, AnAssetPathFindsShippedPicturesOnly)
{
    const TestFolders folders;
    const QString file = folders.Path("pictures/Icons/crane.svg");
    Utilities::IO::CreateFile(file);
    Utilities::IO::CreateFile(folders.Path("private.svg"));
    const Platform::Resources resources(folders.persistentData);
    SpriteCache cache(resources);
    MissionIconPool pool(resources);

    struct Case {
        QString path;
        bool isInCache;
        bool isInPool;
        QStringList warnings;
    };
    const Case cases[] = {
        {"Assets/Resources/Icons/crane.png", true, true},
        {"Assets/Resources/Icons/ship.png", false, false},
        {"Assets/Resources/Icons/crane.v2.png", false, true, {"resource path has no extension."}},
        {"Assets/Resources/../private.svg", false, false, {"resource path has no extension."}},
        {"Resources/" + folders.Path("private.svg"), false, false},
        {file, false, false, {"resource not in resource folder."}},
    };
    const auto crane = [&](bool isFound) { return isFound ? std::optional(QUrl::fromLocalFile(file)) : std::nullopt; };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        EXPECT_EQ(cache.GetSprite(each.path), crane(each.isInCache));
        EXPECT_EQ(pool.GetIcon(each.path), crane(each.isInPool));
        EXPECT_EQ(TakeLogged(), each.warnings);
    }

    QFile::remove(file);
    EXPECT_TRUE(cache.GetSprite(cases[0].path));
    EXPECT_TRUE(pool.GetIcon(cases[0].path));
}

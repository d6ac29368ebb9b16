/*
 * Checks the insertion order of OrderedSet against a plain list, the hash of ids, and that
 * Resources finds only files inside its folder.
 */
#include "platform/OrderedMap.h"
#include "platform/Resources.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

using namespace Platform;
using namespace Testing;

namespace {

TEST(OrderedSet, BehavesLikeAListWithoutRepeatsAtEverySize)
{
    OrderedSet<int> set;
    std::vector<int> list;
    Random random(1);
    for (int step = 0; step < 3000; ++step) {
        const int value = random.Range(0, 30);
        // Blocks of 300 steps take turns: steps 0 to 299 add, 300 to 599 remove, and so on, so the
        // set grows and shrinks several times.
        const bool isGrowing = step / 300 % 2 == 0;
        const bool wasThere = std::ranges::count(list, value) > 0;
        if (isGrowing) {
            ASSERT_EQ(set.Add(value), !wasThere);
            if (!wasThere)
                list.push_back(value);
        } else {
            ASSERT_EQ(set.Remove(value), std::erase(list, value) > 0);
        }
        ASSERT_TRUE(std::ranges::equal(set, list));
    }
}

TEST(OrderedSet, HashesApartIdsWhosePartsCancelOut)
{
    const Platform::Detail::Hash hash;
    // Each id has the same number in its first and last part, so a hash that merely combined the
    // parts by exclusive or would give zero for both.
    EXPECT_NE(hash(QUuid("00000001-0000-0000-0000-000000000001")), hash(QUuid("00000002-0000-0000-0000-000000000002")));
}

TEST(Resources, NamesResolveOnlyInsideWhatIsShipped)
{
    const TestFolders folders;
    CreatePrivateFolder(folders.Path("shipped/maps"));
    for (const char* name : {"shipped/maps/Bay.json", "secret.json"})
        ASSERT_TRUE(QFile(folders.Path(name)).open(QIODevice::WriteOnly));
    const Resources resources(folders.Path("shipped"));

    EXPECT_EQ(resources.Text("maps/Bay"), "");
    // The file secret.json does exist beside the folder, so these names fail because of where they
    // lead.
    for (const QString& name : QStringList{"", "maps/Sea", "../secret", "maps/../../secret", folders.Path("secret")})
        EXPECT_FALSE(resources.Text(name)) << name.toStdString();
}

} // namespace

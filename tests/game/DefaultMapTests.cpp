#include "game/scene/MissionLoader.h"
#include "platform/json/JsonValue.h"
#include "players/missions/MissionCatalogue.h"
#include "support/MissionBuilder.h"
#include "support/TestFolders.h"
#include "support/Testing.h"
#include "support/UnreadMembers.h"

#include <QDir>

namespace Testing {
namespace {

using Game::MissionLoader;
using Platform::JsonValue;

/// What the lift from schema 1.1.1 to 2.0.0 leaves behind: whole classes, and members of those that go on.
bool LeftBehindByTheLift(const QString& entityClass, const QString& member)
{
    static const QStringList classes{"CrossPoint", "Resource", "Strategy", "StrategyTarget", "TransportationLink"};
    static const std::map<QString, QStringList> members{{"FunctionType", {"id", "name", "color"}},
        {"Function",
            {"requiredTypes", "infrastructure", "penaltyContractEnd", "maxUnits", "crossPoints", "requiredNeighbor"}}};
    const auto of = members.find(entityClass);
    return classes.contains(entityClass) || (of != members.end() && of->second.contains(member));
}

/// The default map is shipped in the schema of its day and lifted at every load, so no save shows what its reader
/// skipped. Every member that carries a value must change what the scene gets: one that the reader does not know,
/// such as a misspelt name, would be lost without a word.
TEST(DefaultMap, EveryValueInItsFileReachesTheScene)
{
    MissionScene scene(":/content");
    const JsonValue file =
        Platform::ParseJson(scene.resources.Text(QString("StandardMissions/") + MissionLoader::DefaultMap).value());
    const auto ofAnEntity = [](const FileMember& member) {
        return member.carriesAValue && member.OfAnEntity() && !LeftBehindByTheLift(member.entityClass, member.name);
    };
    const QStringList unread = UnreadMembers(scene, file, MissionLoader::DefaultMapVersion, ofAnEntity);
    EXPECT_EQ(unread, QStringList());
}

TEST(DefaultMap, AndTheCatalogueNameEveryShippedMission)
{
    const std::vector<Corvane::Framework::CatalogueEntry> catalogue =
        Corvane::Framework::MissionCatalogue(Platform::Resources()).Entries();
    for (const QString& file : QDir(SourcePath("content/missions")).entryList({"*.json"})) {
        const QString name = file.chopped(5);
        EXPECT_TRUE(name == MissionLoader::DefaultMap || std::ranges::any_of(catalogue, [&](const auto& entry) {
            return entry.name == name;
        })) << qPrintable(name);
    }
}

} // namespace
} // namespace Testing

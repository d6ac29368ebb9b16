#include "game/scene/MissionLoader.h"
#include "platform/json/JsonValue.h"
#include "players/missions/MissionCatalogue.h"
#include "support/MissionBuilder.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QDir>

namespace Testing {
namespace {

using Game::MissionLoader;
using Platform::JsonObject;
using Platform::JsonValue;

/// Not null, false, zero or empty, which leaving a member out gives as well.
bool CarriesAValue(const JsonValue& value)
{
    return std::visit(
        [](const auto& content) { return !(content == std::decay_t<decltype(content)>{}); }, value.Value());
}

JsonObject Without(const JsonObject& object, const QString& name)
{
    JsonObject rest;
    for (const auto& [member, value] : object) {
        if (member != name)
            rest.Add(member, value);
    }
    return rest;
}

/// The class of a cell, from its "$type".
QString ClassOf(const JsonValue& cell)
{
    const QString type = cell.Find(u"$type")->As<QString>();
    return type.section("[[", 1).section(',', 0, 0).section('.', -1);
}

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

/// The file with one member of one entity left out.
JsonValue WithoutMember(const JsonValue& file, const QString& entityId, const QString& name)
{
    JsonObject cells;
    for (const auto& [id, cell] : file.Find(u"wrapperCollection")->Find(u"entityWrappers")->As<JsonObject>()) {
        JsonObject changed;
        for (const auto& [member, value] : cell.As<JsonObject>())
            changed.Add(member, id == entityId && member == "entity" ? Without(value.As<JsonObject>(), name) : value);
        cells.Add(id, id == entityId ? JsonValue(changed) : cell);
    }
    JsonObject collection = Without(file.Find(u"wrapperCollection")->As<JsonObject>(), "entityWrappers");
    collection.Add("entityWrappers", cells);
    JsonObject root = Without(file.As<JsonObject>(), "wrapperCollection");
    root.Add("wrapperCollection", collection);
    return root;
}

/// The default map is shipped in the schema of its day and lifted at every load, so no save shows what its reader
/// skipped. Every member that carries a value must change what the scene gets: one that the reader does not know,
/// such as a misspelt name, would be lost without a word.
TEST(DefaultMap, EveryValueInItsFileReachesTheScene)
{
    MissionScene scene(":/content");
    const JsonValue file =
        Platform::ParseJson(scene.resources.Text(QString("StandardMissions/") + MissionLoader::DefaultMap).value());
    const auto read = [&](const JsonValue& text) {
        scene.random = Platform::Random(7);
        try {
            return scene.service.DeserializeData(Platform::PrintJson(text), MissionLoader::DefaultMapVersion).ToText();
        } catch (const std::exception& failure) {
            return QString(failure.what());
        }
    };
    const QString whole = read(file);

    QStringList unread;
    for (const auto& [id, cell] : file.Find(u"wrapperCollection")->Find(u"entityWrappers")->As<JsonObject>()) {
        for (const auto& [name, value] : cell.Find(u"entity")->As<JsonObject>()) {
            if (CarriesAValue(value) && !LeftBehindByTheLift(ClassOf(cell), name)
                && read(WithoutMember(file, id, name)) == whole)
                unread.append(ClassOf(cell) + " " + id + " " + name);
        }
    }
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

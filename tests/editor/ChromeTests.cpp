/*
 * Drives the editor through its scene, pressing named items and hexes, and checks both what the
 * items show and what the mission's stores hold. Most tests open the mission from `Port` and then
 * share the steps of the fixture. A construction that `Place` starts stays open until the test
 * accepts, cancels or deletes it, or leaves it with Escape.
 */
#include "support/EditorDriver.h"
#include "support/Testing.h"

#include "editor/chrome/Chrome.h"
#include "editor/chrome/Contracts.h"
#include "game/board/Board.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace Testing {
namespace {

using namespace Game::Model;
using Entities::ContractTypes;

/// A terminal of two tiles and a crane of one, both offered, and a canal without contract.
MissionBuilder Port()
{
    MissionBuilder mission({.size = 5, .amountDays = 3, .startBudget = 1000, .revenueTarget = 1000});
    const auto group = mission.AddGroup({.name = "Port", .color = {0.2f, 0.4f, 0.7f, 1}});
    const auto add = [&](const char* name, int tiles, Platform::Color color, const QString& icon, ContractTypes type) {
        mission.AddFunction({.name = name,
            .tileSize = tiles,
            .color = color,
            .fontAwesomeIcon = icon,
            .group = group,
            .contractType = type});
    };
    add("Terminal", 2, {0.75f, 0.3f, 0.2f, 1}, "\uf21a", ContractTypes::Multiple);
    add("<b>Crane</b> with a name that is far too long", 1, {0.5f, 0.3f, 0.7f, 1}, "\uf275", ContractTypes::Once);
    add("Canal", 1, {0.2f, 0.4f, 0.7f, 1}, "\uf13d", ContractTypes::No);
    return mission;
}

struct Editor : testing::Test, EditorDriver {
    // Options count from 1: with `Port`, 1 is the terminal and 2 the crane.
    void AddContract(int option)
    {
        Choose("contractPanel/function", option);
        Press("contractPanel/add");
    }

    // Without hexes this only opens the construction of the chip, with what is already built.
    // Nothing is accepted here; that is left to the caller.
    void Place(const QString& chip, const std::vector<Coordinates>& hexes)
    {
        Press(chip);
        Wait(0.2);
        for (const Coordinates hex : hexes)
            PressHex(hex);
    }

    int Chips(const QString& list)
    {
        Step();
        int count = 0;
        // Counts up from chip0 and stops at the first that is not shown, so the figure holds only
        // for a list that fits in view.
        while (IsShown(QString("%1/chip%2").arg(list).arg(count)))
            ++count;
        return count;
    }

    bool IsBuilt(Coordinates hex) { return Get<BuildCollection>().HasFunction(hex); }
};

TEST_F(Editor, TheBoardFollowsTheSizeOfTheMap)
{
    OpenNewDraft();
    Screenshots("editor-new");
    auto& entities = Get<MissionEntities>();
    const auto& board = Get<Game::Board>();
    const auto quayTiles = [&] {
        return std::ranges::count_if(board.Tiles(), [](const auto& entry) { return entry.second.IsQuay(); });
    };
    EXPECT_EQ(quayTiles(), 181);
    EXPECT_EQ(board.Find({19, 0})->position.y(), -0.5f);

    int spawns = 0;
    const auto counting = Get<ITileGrid>().SpawnEvent.Subscribe([&] { ++spawns; });
    // The quay of size s has 2s(s-1)+1 tiles: 2*6*5+1 is 61 and 2*12*11+1 is 265. The board keeps
    // its 1141 tiles throughout, which is 3*19*20+1, a hexagon of radius 19 with {19, 0} on its
    // rim.
    for (const auto& [size, quay] : {std::pair(6, 61), {6, 61}, {1, 1}, {12, 265}}) {
        auto map = entities.Map().Fields();
        map.size = size;
        entities.ReplaceEntity(Entities::Map(map));
        EXPECT_EQ(quayTiles(), quay);
        EXPECT_EQ(Get<ITileGrid>().Coordinates().Count(), quay);
        EXPECT_EQ(board.Tiles().size(), 1141u);
    }
    // Four maps but three spawns: the second has the same size 6 as the first, and an unchanged
    // size spawns nothing.
    EXPECT_EQ(spawns, 3);
}

TEST_F(Editor, AContractIsPlacedChangedAndDeleted)
{
    Open(Port());
    EXPECT_EQ(TextOf("entityButtons/functions/number"), "3");
    for (const int option : {1, 1, 2})
        AddContract(option);
    EXPECT_EQ(Chips("contracts"), 3);
    EXPECT_FALSE(PropertyOf("contractPanel/add", "enabled").toBool()) << "the choice is cleared";

    Place("contracts/chip0", {{0, 0}});
    // The terminal takes two tiles, so with one of them the build cannot be accepted yet.
    EXPECT_EQ(TextOf("building/amountTiles"), "1/2");
    EXPECT_FALSE(PropertyOf("building/accept", "enabled").toBool());
    Screenshots("editor-building");
    Press("building/toggle");
    PressHex({1, 0});
    Press("building/toggle");
    Press("building/accept");
    Wait(0.2);
    EXPECT_EQ(TextOf("contracts/chip0/state"), "Placed");
    EXPECT_EQ(TextOf("contracts/chip1/state"), "Place");
    Screenshots("editor-contracts");

    Place("contracts/chip0", {{1, 0}, {0, 1}});
    // Escape gives up the change as a whole: {1, 0} is built as before, and {0, 1} is not kept.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(IsBuilt({1, 0}));
    EXPECT_FALSE(IsBuilt({0, 1}));

    Place("contracts/chip0", {});
    // Deleting takes the contract along with the build, so three chips become two.
    Press("building/delete");
    EXPECT_FALSE(IsBuilt({0, 0}));
    EXPECT_EQ(Chips("contracts"), 2);
}

TEST_F(Editor, TheContractListsMakeOnlyTheChipsInView)
{
    MissionBuilder mission({.size = 5, .amountDays = 3, .startBudget = 1000, .revenueTarget = 1000});
    const auto group = mission.AddGroup({.name = "Port"});
    const auto terminal = mission.AddFunction(
        {.name = "Terminal", .tileSize = 1, .group = group, .contractType = ContractTypes::Multiple});
    mission.AddFunction({.name = "Canal", .tileSize = 1, .group = group});
    constexpr int Contracts = 2000;
    for (int contract = 0; contract < Contracts; ++contract)
        mission.AddContract(terminal);
    Open(mission);
    const auto chipsMade = [&] {
        // The pattern is anchored, so the list named `chips` does not count as a chip. The walk
        // over the child items finds the chips that exist, in view or not, which `Chips` cannot
        // tell.
        static const QRegularExpression chip("^chip\\d+$");
        int chips = 0;
        // A `std::function`, since a lambda held by `auto` cannot call itself by name.
        std::function<void(const QQuickItem&)> count = [&](const QQuickItem& item) {
            chips += chip.match(item.objectName()).hasMatch();
            for (const QQuickItem* child : item.childItems())
                count(*child);
        };
        count(Find("contracts"));
        return chips;
    };
    EXPECT_LE(chipsMade(), 20);
    EXPECT_TRUE(IsShown("nonContracts/chip0")) << "The short list keeps its room beside the long one.";
    Screenshots("editor-contracts-many");

    // The last chip is made only when the list is scrolled to its end. Chips count from 0, so it
    // is chip1999.
    QMetaObject::invokeMethod(&Find("contracts/chips"), "positionViewAtEnd");
    Wait(0.2);
    EXPECT_LE(chipsMade(), 20);
    Place(QString("contracts/chip%1").arg(Contracts - 1), {{0, 0}});
    Press("building/accept");
    Wait(0.2);
    EXPECT_TRUE(IsBuilt({0, 0}));
    EXPECT_EQ(TextOf(QString("contracts/chip%1/state").arg(Contracts - 1)), "Placed");
}

TEST_F(Editor, AFunctionLosesItsContractsAndGetsThemBack)
{
    Open(Port());
    for (const int option : {1, 2, 1})
        AddContract(option);
    Place("contracts/chip0", {{0, 0}, {1, 0}});
    Press("building/accept");

    // The terminal changes to a function without contract: its two contracts and its build go, the
    // crane's contract stays, and the other list now holds the terminal beside the canal.
    Press("contractPanel/withoutContract");
    AddContract(1);
    EXPECT_FALSE(IsBuilt({0, 0}));
    EXPECT_EQ(Chips("contracts"), 1);
    EXPECT_EQ(Chips("nonContracts"), 2);

    Place("nonContracts/chip0", {{0, 0}, {2, 0}, {5, -2}});
    // Without a contract the number of tiles is open, hence the question mark, although the
    // terminal's size is 2.
    EXPECT_EQ(TextOf("building/amountTiles"), "3/?");
    Press("building/accept");
    Place("nonContracts/chip0", {});
    EXPECT_EQ(TextOf("building/amountTiles"), "3/?");

    // Deleting the build also gives the terminal its contract type `Multiple` back, which leaves
    // the canal alone in the list.
    Press("building/delete");
    EXPECT_FALSE(IsBuilt({5, -2}));
    EXPECT_EQ(Chips("nonContracts"), 1);
    EXPECT_EQ(Get<MissionEntities>().Functions().front()->Fields().contractType, ContractTypes::Multiple);
}

TEST_F(Editor, TheBarsMakeWay)
{
    Open(Port());
    const auto bars = [this] {
        Wait(0.2);
        return std::pair(IsShown("topBar"), IsShown("entityButtons"));
    };
    Press("minMax");
    EXPECT_EQ(bars(), std::pair(false, false));
    Press("minMax");
    Press("entityButtons/settings");
    EXPECT_EQ(bars(), std::pair(true, false));
    EXPECT_FALSE(IsShown("minMax"));
    // Saving raises a question over the open panel. Escape closes the uppermost of the two, so it
    // takes a second one to get the buttons back.
    Press("topBar/save");
    Key(Qt::Key_Escape);
    EXPECT_EQ(bars(), std::pair(true, false)) << "the question is closed, and not the panel";
    Key(Qt::Key_Escape);
    EXPECT_EQ(bars(), std::pair(true, true));

    Place("nonContracts/chip0", {});
    // Asking for the interface during a construction does not bring the bars back; the end of the
    // construction does.
    Get<Game::MapEditor::Interface::MinMaxInterface>().ShowInterface();
    EXPECT_EQ(bars(), std::pair(false, false));
    Press("building/cancel");
    EXPECT_EQ(bars(), std::pair(true, true));
    EXPECT_TRUE(Get<BuildCollection>().Values().empty());
}

TEST_F(Editor, TheTopBarTakesInputWhileThereIsAMapAndAfterEveryConstruction)
{
    Open(Port());
    auto& entities = Get<MissionEntities>();
    // Kept before the removal, so that the same map can be put back later.
    const auto map = entities.MapWrapper();
    const auto takesInput = [this] {
        Step();
        return Find("topBar/save").isEnabled();
    };
    ASSERT_TRUE(takesInput());

    entities.RemoveEntity(entities.Map());
    EXPECT_FALSE(takesInput());
    Place("nonContracts/chip0", {});
    Press("building/cancel");
    EXPECT_TRUE(takesInput()) << "a construction's end brings it back in any case";

    // With the map back and removed once more, input is refused again: the construction's end made
    // an exception for that moment and did not cut the tie to the map.
    entities.AddEntityWrapper(map);
    entities.RemoveEntity(entities.Map());
    EXPECT_FALSE(takesInput());
    entities.AddEntityWrapper(map);
    EXPECT_TRUE(takesInput());
}

TEST_F(Editor, TheSecondToolTogglesTilesWhileAFunctionIsSelected)
{
    Open(Port());
    auto& tool = Get<Game::MapEditor::AddNonContractFunctions>();
    tool.Select(*Get<MissionEntities>().Functions().back());
    // {0, 0} is pressed twice and comes off again, which leaves {2, 0} as the one tile. Once
    // nothing is selected, a press builds nothing.
    for (const Coordinates hex : {Coordinates(0, 0), {2, 0}, {0, 0}})
        PressHex(hex);
    tool.Select(std::nullopt);
    PressHex({1, 0});

    EXPECT_EQ(Get<BuildCollection>().GetBuild(Coordinates(2, 0))->Assigned().Count(), 1);
    EXPECT_FALSE(IsBuilt({1, 0}));
}

} // namespace
} // namespace Testing

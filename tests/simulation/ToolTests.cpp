/*
 * Presses hexes as a player would and checks what the building tool, the selection and the master
 * plan make of it in the different states of the game. The tests share one fixture, whose aliases
 * merely give the suites their names. A test first fills the mission, then either begins play or
 * enters a chosen state through BeginIn, and only then presses, since the tools answer differently
 * in each state. Where the order of events matters, listeners write it into a list.
 */
#include "simulation/PortTest.h"
#include "simulation/masterplan/DrawFunctionGroup.h"
#include "simulation/tools/ConstructionRules.h"
#include "simulation/tools/SelectFunction.h"

namespace Testing {
namespace {

using State = GameState::State;

struct Tools : PortTest {
    void BeginIn(State mode)
    {
        // Does the set-up without BeginPlay, so that the test chooses the state. The mission and
        // the grid come first, so that whatever reacts to the new state finds them in place.
        mission.InstallInto(port.Get<MissionDataService>());
        port.Get<ITileGrid>().Spawn(4);
        port.Get<GameState>().Set(mode);
    }

    void Press(std::initializer_list<Coordinates> hexes)
    {
        for (const Coordinates hex : hexes)
            port.Press(hex);
    }

    // Needs a build in progress, so call it between Start and End of the tool.
    const HexSet& Tiles() const { return tool.CurrentBuild()->Assigned(); }

    // The port belongs to the base class and is constructed before these references are bound to
    // its services.
    TilePointerEvents& pointer = port.Get<TilePointerEvents>();
    ConstructionRules& rules = port.Get<ConstructionRules>();
    AssignedTilesCollection& plan = port.Get<AssignedTilesCollection>();
};
using Construction = Tools;
using Selection = Tools;
using Planning = Tools;

TEST_F(Construction, GrowsInOnePieceOnFreeActiveHexesUpToItsSize)
{
    mission.AddBuild(dunes, {{0, 0}});
    const ContractPtr contract = mission.AddContract(AddFunction({.tileSize = 3}));
    port.BeginPlay(mission);
    tool.Start(contract);

    // The first two are refused, (0, 0) because the dunes lie there. (1, 0) begins the build, (3,
    // 0) does not touch it yet, and (2, 0) joins: two hexes of three.
    Press({{0, 3}, {0, 0}, {1, 0}, {3, 0}, {2, 0}});
    EXPECT_FALSE(tool.IsBuildingComplete());
    // Now (3, 0) touches (2, 0) and completes the build; (1, -1) would be a fourth.
    Press({{3, 0}, {1, -1}});
    EXPECT_EQ(Tiles(), HexSet({{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_TRUE(tool.IsBuildingComplete());

    // A press on an own hex gives it back, but without the middle one the ends would lie apart.
    // Taken from the ends, all three can go.
    Press({{2, 0}});
    EXPECT_EQ(Tiles().Count(), 3);
    Press({{3, 0}, {1, 0}, {2, 0}});
    EXPECT_THAT(Tiles(), IsEmpty());
}

TEST_F(Construction, LetsARingBeOpenedOnceButNotCutInTwo)
{
    const ContractPtr contract = mission.AddContract(AddFunction({.tileSize = 7}));
    port.BeginPlay(mission);
    tool.Start(contract);
    Press({{0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}});

    // Without the centre the six others still form a ring, and without (1, 0) a chain of five.
    // (-1, 0) is the middle of that chain, and its loss would leave two pairs.
    Press({{0, 0}, {1, 0}, {-1, 0}});
    EXPECT_EQ(Tiles(), HexSet({{1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}));
}

TEST_F(Construction, FollowsADragButNotAHover)
{
    // A size of four leaves room for (3, 0), so that it is missing because the pointer was up and
    // not because the build was full.
    const ContractPtr contract = mission.AddContract(AddFunction({.tileSize = 4}));
    port.BeginPlay(mission);
    tool.Start(contract);

    pointer.OnTileDown({0, 0});
    pointer.OnTileEnter({1, 0});
    pointer.OnTileEnter({2, 0});
    pointer.OnTileUp({2, 0});
    pointer.OnTileEnter({3, 0});
    EXPECT_EQ(Tiles(), HexSet({{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(Construction, BeginsNextToOneRequiredGroupAndIsAcceptedNextToAll)
{
    mission.AddBuild(dunes, {{0, 0}});
    mission.AddBuild(AddFunction({.group = trade}), {{3, 0}});
    const ContractPtr contract = mission.AddContract(
        AddFunction({.tileSize = 2, .preparationCost = 1000, .requiredNeighbors = {nature, trade}}));
    port.BeginPlay(mission);
    EXPECT_TRUE(rules.CanStartBuild(contract->Function()));
    rules.StartBuild(contract);

    EXPECT_FALSE(tool.CanBuildAtCoordinate({-2, 0}));
    // Both times the build has its two hexes, so the neighbours alone change the answer: (1, 0)
    // touches the dunes, but the trade build at (3, 0) is touched only once (2, 0) replaces (1,
    // -1).
    Press({{1, 0}, {1, -1}});
    EXPECT_FALSE(rules.CanAccept());
    Press({{1, -1}, {2, 0}});
    EXPECT_TRUE(rules.CanAccept());

    const BuildPtr build = tool.CurrentBuild();
    tool.End(EndType::Accept);
    EXPECT_TRUE(build->IsLocked());
    EXPECT_FALSE(build->IsBuilding());
    EXPECT_EQ(budget.CurrentBudget(), 0);
    EXPECT_FALSE(rules.CanStartBuild(contract->Function()));
}

TEST_F(Construction, IsUndoneForFreeByCancelling)
{
    const auto shed = AddFunction({.tileSize = 2, .preparationCost = 100});
    const BuildPtr standing = mission.AddBuild(shed, {{-1, 0}, {-2, 0}});
    const ContractPtr contract = mission.AddContract(shed);
    port.BeginPlay(mission);
    rules.StartBuild(contract);
    Press({{0, 0}, {1, 0}});
    Listen(tool.ChangeEvent, "change");
    Listen(builds.RemoveEvent, "remove");
    Listen(tool.EndBuildingEvent, "end");

    tool.End(EndType::Cancel);
    // Two changes for the two hexes pressed, before the build itself goes.
    EXPECT_THAT(heard, ElementsAre("change", "change", "remove", "end"));
    EXPECT_THAT(contracts.OpenContracts(), ElementsAre(contract));
    EXPECT_EQ(budget.CurrentBudget(), 1000);

    // A build that stood before is edited instead: one hex is given back and one added. Cancelling
    // must restore its old hexes and must not remove it.
    tool.Start(standing->Contract());
    Press({{-2, 0}, {0, 0}});
    tool.End(EndType::Cancel);
    EXPECT_EQ(standing->Assigned(), HexSet({{-1, 0}, {-2, 0}}));
    EXPECT_THAT(builds.Values(), ElementsAre(standing));
}

TEST_F(Construction, GoesOnAfterWhatItRefuses)
{
    const ContractPtr contract = mission.AddContract(AddFunction());
    port.BeginPlay(mission);
    EXPECT_THROW(tool.End(EndType::Cancel), Platform::Error);
    tool.Start(contract);

    EXPECT_THROW(tool.Start(contract), Platform::Error);
    EXPECT_EQ(FailureOf([&] { tool.End(EndType::Delete); }), "Not allowed to call delete in game");
    EXPECT_EQ(FailureOf([&] { tool.End(EndType(3)); }), "EndType not implemented");
    // None of the refused calls may end the build halfway.
    EXPECT_TRUE(tool.IsBuilding());
}

TEST_F(Construction, InTheEditorGathersTerrainIntoOneBuildThatMayLieAnywhere)
{
    const BuildPtr first = mission.AddBuild(dunes, {{0, 0}});
    mission.AddBuild(dunes, {{2, 0}});
    BeginIn(State::MapEditor);

    tool.Start(first->Contract());
    // The two dunes builds become one with (0, 0) and (2, 0). The first press adds a hex that
    // touches neither, the second gives (0, 0) back.
    Press({{0, 9}, {0, 0}});
    EXPECT_THAT(builds.Values(), ElementsAre(tool.CurrentBuild()));
    EXPECT_EQ(Tiles(), HexSet({{2, 0}, {0, 9}}));

    tool.End(EndType::Delete);
    EXPECT_THAT(builds.Values(), IsEmpty());
    EXPECT_EQ(dunes->Entity().ContractType(), ContractTypes::Multiple);
}

TEST_F(Construction, InTheEditorLocksNothingAndDeletesABuildWithItsContract)
{
    const ContractPtr contract = mission.AddContract(AddFunction());
    BeginIn(State::MapEditor);
    tool.Start(contract);
    Press({{0, 0}});
    tool.End(EndType::Accept);
    EXPECT_FALSE(builds.IsLocked({0, 0}));

    // Starting the same contract again takes up the build that was just accepted, so Delete
    // removes both.
    tool.Start(contract);
    tool.End(EndType::Delete);
    EXPECT_THAT(builds.Values(), IsEmpty());
    EXPECT_THAT(contracts.Values(), IsEmpty());
}

TEST_F(Selection, TakesAPressOnABuildDuringPlayWhileNothingIsBeingBuilt)
{
    const BuildPtr shed = mission.AddBuild(AddFunction({.costToRemove = 40}), {{1, 0}});
    const ContractPtr contract = mission.AddContract(AddFunction());
    SelectFunction& selection = port.Get<SelectFunction>();
    Listen(selection.SelectEvent, "select");
    BeginIn(State::MasterPlan);
    // Must not select, as the state is not Game; nor may the press below, made while the tool is
    // building.
    Press({{1, 0}});
    port.Get<GameState>().Set(State::Game);
    tool.Start(contract);
    Press({{1, 0}});
    tool.End(EndType::Cancel);
    EXPECT_THAT(heard, IsEmpty());

    // The second press meets an empty hex: it raises no event and leaves the selection where it
    // was.
    Press({{1, 0}, {2, 0}});
    EXPECT_THAT(heard, ElementsAre("select"));
    EXPECT_EQ(selection.Tile(), Coordinates(1, 0));
    EXPECT_EQ(port.views.calls.last(), "ShowSelectedFunction");

    rules.Demolish(*selection.Build());
    // The selection still names the demolished build, so a second attempt is possible and must be
    // refused. The cost of 40 is taken once: 1000 - 40 = 960.
    EXPECT_THROW(rules.Demolish(*selection.Build()), Platform::Error);
    EXPECT_EQ(selection.Build(), shed);
    EXPECT_EQ(budget.CurrentBudget(), 960);
    EXPECT_THAT(contracts.Values(), ElementsAre(contract));
}

TEST_F(Planning, PaintsRepaintsAndErases)
{
    mission.AddBuild(dunes, {{3, 0}});
    mission.AddBuild(AddFunction(), {{0, 0}});
    BeginIn(State::MasterPlan);
    auto& brush = port.Get<MasterPlan::DrawFunctionGroup>();
    Listen(plan.AddEvent, "group");
    Listen(plan.CoordinateAddedEvent, "added");
    Listen(plan.CoordinateRemovedEvent, "removed");
    Listen(brush.ChangedEvent, "changed");
    const auto eventsOfPressing = [&](Coordinates hex) {
        // Cleared first, so that the text returned holds the events of this press alone.
        heard.clear();
        port.Press(hex);
        return heard.join(u' ');
    };
    EXPECT_EQ(plan.GetTilesOfGroup(heavy->Entity()), HexSet({{0, 0}}));
    EXPECT_FALSE(plan.Contains({3, 0}));

    brush.SelectFunctionGroup(trade->GetEntity<Entities::Group>());
    // The first hex of a group brings the group itself onto the plan; the later press on (0, 0)
    // finds it there and only moves the hex from one group to the other.
    EXPECT_EQ(eventsOfPressing({1, 0}), "group added changed");
    EXPECT_EQ(eventsOfPressing({1, 0}), "");
    EXPECT_EQ(eventsOfPressing({0, 0}), "removed added changed");
    EXPECT_EQ(eventsOfPressing({3, 0}), "");
    EXPECT_EQ(plan.GetTotalTilesOfGroup(trade->Entity()), 2);

    // Without a group the brush erases. It reports a change even where there was nothing to erase.
    brush.SelectFunctionGroup(nullptr);
    EXPECT_EQ(eventsOfPressing({1, 0}), "removed changed");
    EXPECT_EQ(eventsOfPressing({1, 0}), "changed");
    EXPECT_EQ(FailureOf([&] { plan.Get(Coordinates(1, 0)); }), "Coordinates not in values");

    port.Get<GameState>().Set(State::Game);
    // The brush was last set to erase, yet neither this call during play, nor the demolition, nor
    // the press after the return takes (0, 0) from the trade group.
    brush.Draw({0, 0});
    EXPECT_TRUE(port.Demolish({0, 0}));
    port.Get<GameState>().Set(State::MasterPlan);
    EXPECT_EQ(eventsOfPressing({0, 0}), "");
    EXPECT_EQ(plan.GetTilesOfGroup(trade->Entity()), HexSet({{0, 0}}));
}

TEST_F(Tools, HearEveryBuildOnAHexOfAFileThatPutTwoThere)
{
    mission.AddBuild(AddFunction(), {{0, 0}});
    mission.AddBuild(dunes, {{0, 0}});
    const ContractPtr contract = mission.AddContract(AddFunction({.requiredNeighbors = {nature}}));
    BeginIn(State::MasterPlan);

    auto& brush = port.Get<MasterPlan::DrawFunctionGroup>();
    brush.SelectFunctionGroup(trade->GetEntity<Entities::Group>());
    // The hex holds a heavy build and terrain, in that order. A look at the first build alone
    // would let the brush repaint it, and below would miss the nature group that the contract
    // needs beside it.
    port.Press({0, 0});
    EXPECT_EQ(plan.GetTilesOfGroup(heavy->Entity()), HexSet({{0, 0}})) << "terrain stands there too";

    tool.Start(contract);
    EXPECT_TRUE(tool.CanBuildAtCoordinate({1, 0}));
}

TEST_F(Planning, FollowsTheEditorsBuildsAlsoAfterTheirFunctionWasChanged)
{
    const auto shed = AddFunction();
    const BuildPtr build = mission.AddBuild(shed, {{0, 0}});
    const BuildPtr terrain = mission.AddBuild(dunes, {{3, 0}});
    BeginIn(State::MapEditor);
    build->Assign({1, 0});
    EXPECT_EQ(plan.GetTilesOfGroup(heavy->Entity()), HexSet({{0, 0}, {1, 0}}));

    // The functions now name another group and contract type than when their builds came onto the
    // map. Removing the builds must still clear the hexes entered under the heavy group, and cope
    // with terrain that no longer looks like terrain.
    for (const auto& function : {shed, dunes}) {
        Entities::FunctionFields edited = function->Entity().Fields();
        edited.group = trade;
        edited.contractType = ContractTypes::Once;
        port.Get<MissionEntities>().ReplaceEntity(Entities::Function(edited));
    }
    builds.Remove(build);
    builds.Remove(terrain);
    EXPECT_THAT(plan.GetTilesOfGroup(heavy->Entity()), IsEmpty());
    EXPECT_FALSE(plan.Contains({0, 0}));
}

TEST_F(Planning, SurvivesAFileWithTwoBuildsOnAHexAndKeepsItsIndexTrue)
{
    const auto shed = AddFunction();
    mission.AddBuild(shed, {{0, 0}});
    mission.AddBuild(shed, {{0, 0}, {1, 0}});
    BeginIn(State::Intro);
    // The builds hold three hexes between them, but the shared one counts once.
    EXPECT_EQ(plan.GetTotalTilesOfGroup(heavy->Entity()), 2);

    // Fetched before the removal, so that the entry can still be changed afterwards. While it is
    // off the plan, neither its old hexes nor a new one may be found; Replace must then index them
    // all, (2, 0) included.
    const AssignedTilesCollection::Entry entry = plan.Values()[heavy];
    plan.Remove(*entry);
    entry->Add({2, 0});
    EXPECT_FALSE(plan.Contains({0, 0}) || plan.Contains({2, 0}));
    plan.Replace({{heavy, entry}});
    EXPECT_TRUE(plan.Contains({0, 0}) && plan.Contains({2, 0}));
}

} // namespace
} // namespace Testing

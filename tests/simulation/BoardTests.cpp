/*
 * Checks the simulation's board: its shape and spawning, the master plan grid, tile colours, game
 * states and the two path searches. The `Board` tests reach their objects through the fixture's
 * `port`, whose views note their calls in one list of strings, so an order across several objects
 * can be compared. The other tests call static functions or make their own object.
 */
#include "simulation/PortTest.h"
#include "simulation/board/BoardShape.h"
#include "simulation/board/CacheService.h"
#include "simulation/board/MasterPlanGrid.h"
#include "simulation/board/PathFinding.h"
#include "simulation/board/TileColorHelper.h"

namespace Testing {
namespace {

using Board = PortTest;

TEST_F(Board, IsAHexagonWithoutItsTopAndBottomInsideAFixedSurround)
{
    EXPECT_EQ(BoardShape::ActiveHexes(2), HexSet({{0, 0}, {-1, 1}, {-1, 0}, {1, 0}, {1, -1}}));
    const HexSet four = BoardShape::ActiveHexes(4);
    EXPECT_TRUE(four.Contains({3, 0}) && four.Contains({-3, 0}));
    EXPECT_FALSE(four.Contains({0, 3}) || four.Contains({0, -3}));
    // With n = size - 1, a hexagon of radius n has 3n(n + 1) + 1 hexes, and leaving out the top
    // and bottom takes away n(n + 1). Size 6 gives 91 - 30 = 61. Active and inactive hexes
    // together stay at 1141, a hexagon of radius 19.
    for (const auto& [size, active] : {std::pair(1, 1), {6, 61}, {10, 181}, {12, 265}}) {
        EXPECT_EQ(BoardShape::ActiveHexes(size).Count(), active);
        EXPECT_EQ(BoardShape::InactiveHexes(BoardShape::ActiveHexes(size)).Count(), 1141 - active);
    }
}

TEST_F(Board, SpawnsBehindTheLoadingPopupAndThenResetsTheCaches)
{
    struct NotedCache : Cache::ICache {
        void OnMissionLoad() override { calls->append("load"); }
        void OnMissionUnload() override { calls->append("unload"); }
        QStringList* calls;
    } cache;
    cache.calls = &port.views.calls;
    ITileGrid& grid = port.Get<ITileGrid>();
    // The one cache is passed twice, so the list below also shows that both unloads come before
    // the first load.
    const Cache::CacheService caches({&cache, &cache}, grid);

    grid.Spawn(2);
    EXPECT_THAT(
        port.views.calls, ElementsAre("ShowLoading", "Spawn 5 1136", "HideAll", "unload", "unload", "load", "load"));
    EXPECT_EQ(grid.AllCoordinates().size(), 1141u);
    EXPECT_EQ(grid.AllCoordinates()[4], Coordinates(1, -1));
}

TEST_F(Board, OfTheMasterPlanReplacesItsTilesAndKnowsItsTopLeft)
{
    MasterPlanGrid& grid = port.Get<MasterPlanGrid>();
    Listen(grid.SpawnEvent, "spawn");
    grid.Spawn(2);
    EXPECT_EQ(grid.AmountTiles(), 5);
    EXPECT_EQ(grid.TopLeft(), Coordinates(-1, 0));

    port.views.calls.clear();
    grid.Spawn(1);
    EXPECT_THAT(port.views.calls, ElementsAre("RemoveTiles", "AddTile 0,0"));
    EXPECT_THAT(heard, ElementsAre("spawn", "spawn"));
}

TEST(TileColorHelper, DarkensTheChannelsAndKeepsAlpha)
{
    EXPECT_EQ(TileColorHelper::GetBorderColor({1, 0, 0, 0.5}), Platform::Color({0.7f, 0, 0, 0.5}));
    EXPECT_EQ(TileColorHelper::GetDarkerColor({1, 1, 1, 1}, 2), Platform::Color({0, 0, 0, 1}));
}

TEST(GameState, AnnouncesOnlyAChangeAndStoresItFirst)
{
    using State = GameState::State;
    GameState gameState(State::MasterPlan);
    std::vector<std::array<State, 3>> heard;
    const Platform::EventHandle listening = gameState.ChangedEvent.Subscribe([&](State old, State now) {
        // Reading the state inside the handler is what proves that it was stored before the event
        // was raised.
        heard.push_back({old, now, gameState.CurrentState()});
    });

    gameState.Set(State::MasterPlan);
    gameState.Set(State::Game);
    EXPECT_THAT(heard, ElementsAre(ElementsAre(State::MasterPlan, State::Game, State::Game)));
}

HexSet PathOver(const HexSet& open, Coordinates start, Coordinates goal)
{
    // Starts with a stale hex, which a search has to clear even when it finds nothing.
    HexSet path{{9, 9}};
    const auto around = [](Coordinates hex) { return Coordinates::Field(hex, 1); };
    const bool isFound = Astar::APathFinding(start, goal, open, 1, around, path);
    EXPECT_EQ(isFound, !path.empty());
    return path;
}

TEST(PathFinding, TakesTheShortestWayOverOpenHexes)
{
    HexSet open = Coordinates::Field({0, 0}, 2);
    open.Remove({0, 0});
    open.Remove({0, 1});
    // With the centre closed there are two shortest ways, above and below it. Closing {0, 1} as
    // well leaves only the upper one, so the result is unique.
    EXPECT_EQ(PathOver(open, {-1, 0}, {1, 0}), HexSet({{-1, 0}, {0, -1}, {1, -1}, {1, 0}}));
    // Start and goal being the same hex counts as found, even with nothing open.
    EXPECT_EQ(PathOver({}, {0, 0}, {0, 0}), HexSet({{0, 0}}));
    EXPECT_THAT(PathOver(open, {1, 0}, {0, 0}), IsEmpty());
    EXPECT_THAT(PathOver({{0, 0}, {2, 0}}, {0, 0}, {2, 0}), IsEmpty());
}

TEST(PathFinding, FollowsTheEdgesOfAHex)
{
    using Corners = HexagonRoute::Corners;
    const auto corners = Coordinates::Corners({0, 0});
    const Corners open{corners[0], corners[2], corners[3], corners[4], corners[5]};
    const auto all = [](const auto&, const Corners& adjacent) { return adjacent; };
    const auto none = [](const auto&, const Corners&) { return Corners(); };

    bool succes = false;
    // Corner 1 is not open, so the way from 0 to 2 has to go round the other side.
    EXPECT_EQ(HexagonRoute::APathFinding(corners[0], corners[2], open, 1, all, succes),
        Corners({corners[0], corners[5], corners[4], corners[3], corners[2]}));
    EXPECT_TRUE(succes);
    // `succes` is still true from the search before, so a failing search has to write false
    // itself.
    EXPECT_THAT(HexagonRoute::APathFinding(corners[0], corners[2], open, 1, none, succes), IsEmpty());
    EXPECT_FALSE(succes);
}

} // namespace
} // namespace Testing

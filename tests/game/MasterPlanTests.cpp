/*
 * Follows a master plan from its painting to the report that compares it with what was built. The
 * board is small enough for shares to come out in tenths. Tests either paint the plan through the
 * window or let the builds that stand at the start serve as one, then read back the menu's texts,
 * the tiles or the rows of the report.
 */
#include "game/board/TileOverlays.h"
#include "game/masterplan/PlanShares.h"
#include "simulation/board/BoardShape.h"
#include "support/GameSceneDriver.h"
#include "support/Testing.h"

namespace Testing {
namespace {

using namespace Game::Model;

class MasterPlan : public testing::Test {
protected:
    const Game::Tile& TileAt(Coordinates hex) { return *game.Service<Game::Board>().Find(hex); }

    QStringList Shares() { return {game.TextOf("group0/share"), game.TextOf("group1/share")}; }

    QStringList Report()
    {
        QStringList lines;
        for (const auto& row : game.Service<Game::MasterPlan::PlanShares>().Rows())
            lines << row.planned + u' ' + row.developed + u' ' + row.overlap;
        return lines;
    }

    /// Thirteen hexes.
    MissionBuilder mission{{.size = 3, .amountDays = 1, .hasMasterplan = true}};
    // The order of the groups numbers the menu's rows. Nature is no part of the plan and gets no
    // row, so boxes is group0 and bulk is group1.
    Cell<Entities::Group> nature = mission.AddGroup({.name = "Nature", .color = {0, 1, 0, 1}});
    Cell<Entities::Group> boxes = mission.AddGroup({.name = "<b>x</b><img src=y>",
        .fontAwesomeIcon = "<b>x</b>",
        .color = {1, 0, 0, 1},
        .isPartOfMasterPlan = true});
    Cell<Entities::Group> bulk = mission.AddGroup({.name = "Bulk", .color = {0, 0, 1, 1}, .isPartOfMasterPlan = true});
    Cell<Entities::Function> wood = mission.AddFunction({.group = nature});
    GameSceneDriver game;
};

TEST_F(MasterPlan, IsPaintedOverpaintedAndErasedAndThenTintsTheBoard)
{
    mission.AddBuild(wood, {{2, -2}, {2, -1}, {2, 0}, {3, 0}});
    game.Enter(mission);
    game.SkipIntro();
    EXPECT_EQ(game.TextOf("group0"), "<b>x</b><img src=y>");
    EXPECT_FALSE(game.IsShown("group2"));

    game.Press("group0");
    game.Drag({{0, -1}, {0, 1}, {1, 0}, {2, -1}});
    // Three of the thirteen hexes carry wood, which leaves ten to plan. The drag paints {0, -1},
    // {0, 0}, {0, 1} and {1, 0} but not the wood at {2, -1}: 4 of 10.
    EXPECT_EQ(Shares(), (QStringList{"40%", "0%"})) << "the wood can be neither painted nor counted";

    game.Press("group1");
    game.PressHex({0, 0});
    game.Press("eraser");
    game.PressHex({0, 1});
    game.Wait(0.4);
    // Bulk took over one of the four hexes and the eraser cleared another, so 2 and 1 of the ten
    // remain.
    EXPECT_EQ(Shares(), (QStringList{"20%", "10%"}));
    EXPECT_EQ(TileAt({0, 0}).paint.color, bulk->Entity().Color());
    EXPECT_TRUE(TileAt({0, 0}).paint.isShown);
    EXPECT_FALSE(TileAt({0, 1}).paint.isShown);
    game.Screenshots("master-plan");

    game.Press("masterPlan/continue");
    EXPECT_EQ(game.Service<GameState>().CurrentState(), GameState::State::Game);
    game.StartPlay();
    EXPECT_FALSE(game.IsShown("masterPlan"));
    EXPECT_EQ(game.Service<Game::Board>().Tiles().size(), 1141);
    EXPECT_EQ(game.Service<Game::TileOverlays>().LookOf(TileAt({0, 0})).functionGroup->color, bulk->Entity().Color());
    EXPECT_TRUE(game.Service<Game::TileOverlays>().LookOf(TileAt({0, 1})).Empty());
}

TEST_F(MasterPlan, TilesArriveInAWaveFromTheTopLeft)
{
    game.Enter(mission);
    const Coordinates topLeft = game.Service<MasterPlanGrid>().TopLeft();

    game.Wait(0.55);
    // A null body is taken as the sign that a tile has arrived. The one at {2, 0} is still on its
    // way after 0.55 seconds and at rest by 0.9.
    EXPECT_TRUE(TileAt(topLeft).body.isNull());
    EXPECT_FALSE(TileAt({2, 0}).body.isNull());
    game.Wait(0.35);
    EXPECT_TRUE(TileAt({2, 0}).body.isNull());
}

TEST_F(MasterPlan, TheReportComparesWhatWasPlannedWithWhatWasBuilt)
{
    const auto terminal = mission.AddFunction({.group = boxes, .contractType = Entities::ContractTypes::Multiple});
    mission.AddBuild(wood, {{2, -2}, {2, -1}, {2, 0}});
    mission.AddBuild(terminal, {{0, -1}, {0, 0}, {0, 1}, {1, 0}});
    mission.AddBuild(mission.AddFunction({.group = bulk}), {{5, 0}});
    game.Enter(mission);

    const BuildPtr build = game.Service<BuildCollection>().GetBuild(Coordinates(0, 0));
    build->RemoveFromAssigned({0, 1});
    build->RemoveFromAssigned({1, 0});
    // The plan keeps the four hexes that the terminal had at the start, of which two are still
    // built. The 67% agrees with twice the two shared hexes over four planned plus two built.
    // Bulk's hex lies off the plan, so it counts as built but not as planned.
    EXPECT_EQ(Report(), (QStringList{"40% 20% 67%", "0% 10% 0%"}));
}

TEST_F(MasterPlan, WithNothingToPlanEveryShareIsZero)
{
    mission.AddBuild(mission.AddFunction({.group = bulk}), BoardShape::ActiveHexes(3));
    game.Enter(mission);

    // The build fills the whole board, so no hex is left to take a share of.
    EXPECT_EQ(Report(), (QStringList{"0% 0% 0%", "0% 0% 0%"}));
}

} // namespace
} // namespace Testing

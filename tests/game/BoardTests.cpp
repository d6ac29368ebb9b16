/*
 * Checks the hex board from the making of its tiles to the pixels that a player sees and presses.
 * The first tests drive a tile grid, a projection or a bare scene by hand; those of GameBoard
 * share a fixture that plays a small mission and sends pointer input to its window. Input changes
 * the build in progress, the overlays derive a tile's look from the model, and the tests read
 * either those looks or the grabbed picture.
 */
#include "game/board/BoardItem.h"
#include "game/board/TileGrid.h"
#include "game/scene/Installers.h"
#include "mission_data/MissionDataService.h"
#include "simulation/board/BoardShape.h"
#include "support/GameSceneDriver.h"
#include "support/Testing.h"

#include <QQuickWindow>
#include <QTest>

namespace Testing {
namespace {

using namespace Game::Model;
using Entities::ContractTypes;

TEST(TileGrid, MakesFiveTilesAFrameAndANewRequestReplacesTheOld)
{
    Platform::FrameLoop loop;
    Game::Board board(loop);
    Game::TileGrid grid(loop, board);
    grid.SetEnabled(true);
    int completed = 0;

    // No frame passes before the next request, so this one must be dropped whole: its tile may not
    // appear and its callback may not run.
    grid.Spawn({{9, 9}}, {}, [] { FAIL() << "was replaced"; });
    grid.Spawn(Coordinates::Field({}, 1), {{5, 0}, {6, 0}, {7, 0}}, [&] { ++completed; });
    std::vector<std::pair<int, int>> frames;
    for (int frame = 0; frame < 5; ++frame) {
        loop.Step(0.02f);
        frames.emplace_back(board.Tiles().size(), completed);
    }

    // Seven hexes come first and three follow, and a frame is not filled up from the second list:
    // 5, then the 2 left, then 3. Completion is reported one frame after the last tile, so 10
    // appears with 0 first.
    EXPECT_EQ(frames, (std::vector<std::pair<int, int>>{{5, 0}, {7, 0}, {10, 0}, {10, 1}, {10, 1}}));
    EXPECT_EQ(board.Find({1, 0})->position.y(), 0);
    EXPECT_EQ(board.Find({5, 0})->position.y(), -1);
}

TEST(TileGrid, RaisesABoardLargerThanTheSurroundWithAboutAsMuchDrawingAsTheSurround)
{
    // Each frame draws every tile made so far. The 1,141 hexes within 19 of the centre come five a frame.
    const auto drawn = [](int radius) {
        Platform::FrameLoop loop;
        Game::Board board(loop);
        Game::TileGrid grid(loop, board);
        grid.SetEnabled(true);
        bool completed = false;
        const auto hexes = Coordinates::Field({}, radius);
        grid.Spawn(hexes, {}, [&] { completed = true; });
        std::size_t tiles = 0;
        for (int frame = 0; !completed && frame < 3000; ++frame) {
            loop.Step(0.02f);
            tiles += board.Tiles().size();
        }
        EXPECT_TRUE(completed) << radius;
        EXPECT_EQ(board.Tiles().size(), hexes.size()) << radius;
        return tiles;
    };
    const std::size_t surround = drawn(19);
    // After frame n the board holds 5n tiles, up to 1,140 after 228 frames. All 1,141 are then
    // counted twice, in the frame that adds the last tile and in the one that reports completion.
    EXPECT_EQ(surround, 5 * (228 * 229 / 2) + 1141 * 2);
    // Larger boards have to arrive in bigger batches to stay within a fifth more. At five a frame,
    // the 4,921 hexes of radius 40 would add up to about 2.4 million tiles drawn, against some
    // 133,000 for the surround.
    for (const int radius : {20, 40, 63})
        EXPECT_LE(drawn(radius), surround * 6 / 5) << radius;
}

TEST(Projection, EveryPlayableHexOfEverySizeIsSeenBetweenTheBarsAndFoundByItsRay)
{
    Platform::FrameLoop loop;
    MissionScene scene;
    for (const auto state : {GameState::State::MasterPlan, GameState::State::Game}) {
        GameState mode(state);
        const Game::CameraPosition camera(loop, scene.entities, mode);
        for (int size = 1; size <= 12; ++size) {
            MissionBuilder({.size = size}).InstallInto(scene.service);
            for (const QSizeF picture : {QSizeF(960, 540), QSizeF(1024, 768), QSizeF(2560, 1080)}) {
                const QRectF free = QRectF({}, picture).adjusted(0, 60, 0, -84);
                const auto projection = Game::Projection::Framing(size, camera.Position(), picture, free);
                for (const Coordinates hex : BoardShape::ActiveHexes(size)) {
                    // Four points just inside the hex's rim. With the centre alone, a hex could
                    // pass while its edge lies under a bar.
                    for (const QVector3D rim : {QVector3D(0.95f, 0, 0), {-0.95f, 0, 0}, {0, 0, 0.8f}, {0, 0, -0.8f}}) {
                        const QPointF pixel = projection.ToPicture(Game::PositionOf(hex) + rim);
                        ASSERT_TRUE(free.contains(pixel)) << "size " << size;
                        ASSERT_TRUE(projection.Shows(Game::PositionOf(hex), 1.6f)) << "size " << size;
                        ASSERT_EQ(Game::HexAt(projection.ToWorld(pixel, 0)), hex) << "size " << size;
                    }
                }
            }
        }
    }
}

TEST(HexBoard, ServesASceneThatStartsWithoutAMapAndBuildsOnTheRing)
{
    struct Grid : ITileGrid {
        const HexSet& Coordinates() const override { return playable; }
        std::vector<Game::Coordinates> AllCoordinates() const override { return {}; }
        void Spawn(int) override {}

        HexSet playable;
    };
    GameSceneDriver game;
    const QString document = "import Hexharbour.Game\n"
                             "Item { id: root; required property BoardView board\n"
                             "HexBoard { anchors.fill: parent; anchors.topMargin: 90; view: root.board } }";
    game.Show(document, [](Platform::SceneContext& scene) {
        Game::Installer::InstallBindings(scene);
        scene.container.BindInstance(std::make_shared<GameState>(GameState::State::MapEditor));
        scene.container.Bind<Grid>().As<ITileGrid>();
    });
    Platform::Container& scene = game.scenes.GetSceneByName("Shown")->Services();
    int splashes = 0;
    const auto splash = scene.Resolve<WaterPointEvents>().OnPointDownEvent.Subscribe([&] { ++splashes; });
    game.MouseDown({300, 300});
    game.MouseUp({300, 300});
    EXPECT_EQ(splashes, 1);

    MissionBuilder mission;
    const auto wood = mission.AddFunction({.color = {0, 1, 0, 1}, .group = mission.AddGroup({})});
    mission.InstallInto(scene.Resolve<MissionDataService>());
    scene.Resolve<Game::Board>().SetWaterLevel(-0.5f);
    // The hex is put on the board by hand and is not among the grid's playable ones, yet the press
    // below has to build on it and raise no further splash.
    scene.Resolve<Game::Board>().Add(Game::Tile::Template::TileInactive, {4, -2});
    scene.Resolve<BuildingFunction>().Start(std::make_shared<States::Function::Contract>(wood));
    game.PressHex({4, -2});

    EXPECT_EQ(game.stage.Window().grabWindow().pixelColor(game.PointOf({4, -2}).toPoint()), Qt::green);
    EXPECT_EQ(splashes, 1);
}

TEST(HexBoard, ColoursThatAreNotFiniteDrawAsSomeColour)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    MissionBuilder mission;
    const auto group = mission.AddGroup({.color = {NaN, Infinite, -Infinite, NaN}, .isPartOfMasterPlan = true});
    mission.AddBuild(mission.AddFunction({.color = {Infinite, NaN, -Infinite, NaN}, .group = group}), {{0, 0}});
    mission.AddBuild(mission.AddFunction({.color = {NaN, NaN, NaN, NaN}, .group = group}), {{2, 0}});
    GameSceneDriver game;

    game.Play(mission);
    game.Service<Platform::QualitySettings>().SetLevel(0);

    // Infinity is drawn as a full channel, NaN and minus infinity as an empty one, so the
    // function's colour comes out red.
    EXPECT_EQ(game.stage.Window().grabWindow().pixelColor(game.PointOf({0, 0}).toPoint()), Qt::red);
}

// Plays a mission with a red build of two hexes in the middle and a green one at q = -4, outside
// the playable hexes. Members are built in the order of their declaration, so mission must stay
// ahead of group, and group ahead of works.
class GameBoard : public testing::Test {
protected:
    GameBoard()
    {
        mission.AddBuild(works, {{0, 0}, {1, 0}});
        mission.AddBuild(mission.AddFunction({.color = {0, 1, 0, 1}, .group = group}), {{-4, 2}, {-4, 3}});
        game.Play(mission);
    }

    Game::TileLook LookOf(Coordinates hex)
    {
        return game.Service<Game::TileOverlays>().LookOf(*game.Service<Game::Board>().Find(hex));
    }

    // Takes a pointer to one of the look's flags, so that one helper counts the marks for adding
    // as well as those for removal.
    int CountTiles(bool Game::TileLook::*mark)
    {
        const auto& tiles = game.Service<Game::Board>().Tiles();
        return std::ranges::count_if(tiles, [&](const auto& entry) { return LookOf(entry.first).*mark; });
    }

    BuildPtr StartBuilding()
    {
        game.Service<BuildingFunction>().Start(game.Service<ContractCollection>().New(works->Entity()));
        game.Wait(1);
        return game.Service<BuildingFunction>().CurrentBuild();
    }

    QImage Grab() { return game.stage.Window().grabWindow(); }

    MissionBuilder mission;
    Cell<Entities::Group> group = mission.AddGroup({.color = {0, 0, 1, 1}});
    Cell<Entities::Function> works = mission.AddFunction(
        {.tileSize = 3, .color = {1, 0, 0, 1}, .group = group, .contractType = ContractTypes::Multiple});
    GameSceneDriver game;
};

TEST_F(GameBoard, MarksFollowAPlacementAndNothingStaysOnADemolishedHex)
{
    const BuildPtr build = StartBuilding();
    // The two hexes taken off are those of the standing red build. The green one needs no
    // deduction, as it lies outside the playable hexes.
    EXPECT_EQ(CountTiles(&Game::TileLook::add), BoardShape::ActiveHexes(4).Count() - 2);

    game.Drag({{-1, 0}, {-1, 1}, {-2, 2}});
    EXPECT_EQ(CountTiles(&Game::TileLook::add), 0);
    // Three hexes complete a build of three, so nothing more can be added. Just its two ends can
    // be taken back: without {-1, 1} the rest would fall into two pieces.
    EXPECT_EQ(CountTiles(&Game::TileLook::remove), 2);
    EXPECT_FALSE(LookOf({-1, 1}).remove);
    // {-1, 0} also borders {0, 0}, which has the same function but belongs to another build. The
    // single bit stands for the side towards {-1, 1}.
    EXPECT_EQ(LookOf({-1, 0}).function->functionBorder, Game::Joins(1 << 5)) << "not towards the other build";

    game.Service<BuildingFunction>().End(EndType::Accept);
    EXPECT_EQ(CountTiles(&Game::TileLook::remove), 0);
    EXPECT_TRUE(LookOf({-2, 2}).function->locked);

    auto& builds = game.Service<BuildCollection>();
    builds.Remove(build);
    builds.Remove(builds.GetBuild(Coordinates(0, 0)));
    EXPECT_TRUE(LookOf({-2, 2}).Empty());
    EXPECT_TRUE(LookOf({0, 0}).functionGroup) << "what stood from the start is part of the plan";
}

TEST_F(GameBoard, AQuickStrokeSkipsNoTileAndAReleaseAnywhereEndsIt)
{
    const BuildPtr build = StartBuilding();
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
        game.Resize(size.width(), size.height());
        game.Drag({{-2, 0}, {-2, 2}});
        // The drag names just its two ends, so {-2, 1} has to be filled in. A stroke that starts
        // on an assigned hex erases, which also leaves the build empty for the next window size.
        EXPECT_EQ(build->Assigned(), (HexSet{{-2, 0}, {-2, 1}, {-2, 2}}));
        game.Drag({{-2, 2}, {-2, 0}});
        EXPECT_TRUE(build->Assigned().empty());
    }

    game.MouseDown(game.PointOf({2, 0}));
    // The release falls outside the window and must still end the stroke, or the moves that follow
    // would paint {2, -1} too.
    game.MouseUp({-20, -20});
    game.MouseMove(game.PointOf({2, 0}));
    game.MouseMove(game.PointOf({2, -1}));
    EXPECT_EQ(build->Assigned(), (HexSet{{2, 0}}));
}

TEST_F(GameBoard, AFingerPaintsLikeTheMouse)
{
    const BuildPtr build = StartBuilding();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The sequence that Qt returns sends its events when it is destroyed, so a fresh one for each
    // call delivers press, move and release one by one.
    const auto touch = [&] { return QTest::touchEvent(&game.stage.Window(), screen.get()); };

    touch().press(0, game.PointOf({-2, 0}).toPoint());
    touch().move(0, game.PointOf({-2, 1}).toPoint());
    touch().release(0, game.PointOf({-2, 1}).toPoint());
    game.Step();

    EXPECT_EQ(build->Assigned(), (HexSet{{-2, 0}, {-2, 1}}));
}

TEST_F(GameBoard, ARoofIsPickedBeforeTheGroundThatItHides)
{
    const auto picture = game.Service<Game::BoardView>().Picture({1280, 720}, {0, 0, 1280, 720});
    const float roof = picture->TopOf(*picture->board.Find({0, 0}));
    const QPointF farEdge = picture->projection.ToPicture({0, roof, 0.75f});

    // Through the same pixel the ground shows the hex behind, {0, -1}, so a pick that ignored
    // height would choose the wrong one.
    EXPECT_EQ(Game::HexAt(picture->projection.ToWorld(farEdge, 0)), Coordinates(0, -1));
    EXPECT_EQ(picture->Pick(farEdge), Coordinates(0, 0));
    EXPECT_EQ(picture->Pick(picture->projection.ToPicture(Game::PositionOf({25, -12}, -1))), std::nullopt);
}

TEST_F(GameBoard, RepaintingOnlyWhatChangedLeavesNoTrace)
{
    // At level 0 the water stands still, as the next test shows. Moving water could make the two
    // grabs differ by itself.
    game.Service<Platform::QualitySettings>().SetLevel(0);
    const QImage before = Grab();
    EXPECT_EQ(before.pixelColor(game.PointOf({0, 0}).toPoint()), Qt::red);
    EXPECT_EQ(before.pixelColor(game.PointOf({-4, 3}).toPoint()), Qt::green);

    const BuildPtr build = game.Service<BuildCollection>().GetBuild(Coordinates(0, 0));
    build->Assign({0, 1});
    EXPECT_EQ(Grab().pixelColor(game.PointOf({0, 1}).toPoint()), Qt::red);
    build->RemoveFromAssigned({0, 1});
    EXPECT_TRUE(Grab() == before);
}

TEST_F(GameBoard, AtRestOnlyTheWaterMovesAndAsOftenAsTheQualitySays)
{
    int redrawn = 0;
    int ripples = 0;
    // The context of both connections. It is declared after the counters and so destroyed before
    // them, which cuts the connections while the captured references are still valid.
    const QObject receiver;
    auto& view = game.Service<Game::BoardView>();
    QObject::connect(&view, &Game::BoardView::pictureChanged, &receiver, [&] { ++redrawn; });
    QObject::connect(view.Water(), &Game::AnimatedTexture::offsetChanged, &receiver, [&] { ++ripples; });

    game.Wait(2);
    EXPECT_EQ(redrawn, 0);
    // About five steps a second. Reading the counter with exchange also resets it for the next
    // phase.
    EXPECT_NEAR(std::exchange(ripples, 0), 10, 1);

    // Without a graphics processor each step draws the whole window, which costs with its size.
    game.Resize(3840, 2160);
    std::exchange(ripples, 0);
    game.Wait(4);
    EXPECT_NEAR(std::exchange(ripples, 0), 7.5, 1);

    game.Service<Platform::QualitySettings>().SetLevel(0);
    game.Wait(2);
    EXPECT_EQ(ripples, 0);
    EXPECT_EQ(view.Samples(), 0);
}

} // namespace
} // namespace Testing

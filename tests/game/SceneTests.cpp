/*
 * Plays scenes through a driver that enters them, presses controls and reads texts, then compares
 * the services with what the player should have. The tests on the fixture share one driver and one
 * list of unload actions, filled by a subscription, so a test can tell how often and to where a
 * mission was left. The camera tests at the end use no driver: they step a frame loop by hand over
 * a bare mission scene, so movement depends on the number of frames alone.
 */
#include "game/scene/CameraPosition.h"
#include "game/scene/GameCommand.h"
#include "game/scene/GameController.h"
#include "players/missions/MissionRepository.h"
#include "support/GameSceneDriver.h"
#include "support/Testing.h"

namespace Testing {
namespace {

using namespace Corvane::Framework;
using namespace Game::Model;
using testing::HasSubstr;

class GameScene : public testing::Test {
protected:
    // Call this before entering, so that the scene finds the mission loaded. It needs a repository
    // with at least one mission, as front() does not check.
    void LoadFirstMission()
    {
        const Guid id = game.players.Service<IMissionRepository>().All().front().Id();
        game.players.LoadMission(id);
    }

    GameSceneDriver game;
    std::vector<UnloadMissionAction> exits;
    // Declared after the list that its callback writes to, so it is built later and destroyed
    // earlier than the list.
    Platform::EventHandle unloaded = EventAggregator::Subscribe<AggregateEvents::MissionUnloaded>(
        [this](const auto& message) { exits.push_back(message.Action); });
};

TEST_F(GameScene, WithoutAMissionTheDefaultMapIsLiftedAndPlayed)
{
    game.Enter();

    const Entities::Map& map = game.Service<MissionEntities>().Map();
    EXPECT_EQ(map.Size(), 7);
    EXPECT_EQ(map.RevenueTarget(), 24000);
    EXPECT_EQ(game.Service<Budget>().CurrentBudget(), 2400);
    game.SkipIntro();
    EXPECT_EQ(game.Service<GameState>().CurrentState(), GameState::State::MasterPlan);

    game.scenes.UnloadAll();
    // A QLocale made without arguments copies the default locale of the whole process, which
    // unloading a scene must not reset.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1.234,5") << "the number format outlasts the scene";
}

TEST_F(GameScene, WithoutAMissionTheSceneStaysAfterTheLastRoundAndStillShowsIt)
{
    game.Enter();
    game.SkipIntro();
    game.StartPlay();
    const int rounds = game.Service<Round>().MaxRound();
    // Runs once less than there are rounds, because the last round ends in the debriefing and has
    // no dashboard to continue from.
    for (int round = 1; round < rounds; ++round) {
        game.Press("nextRound");
        game.Press("dashboard/continue");
    }
    game.Press("nextRound");
    game.Press("debriefing/close");

    game.Press("communicationButton");
    game.Press("figuresTab");
    const Entities::Unit& unit = *game.Service<MissionEntities>().Units().front();
    EXPECT_THAT(game.AllText("demand"), Mentions(unit.Name() + '\n' + QString::number(unit.GetAmount(rounds))));
}

TEST_F(GameScene, AShippedMissionLoadsItsOwnMapAndIsAbandonedOnce)
{
    LoadFirstMission();
    const auto mission = game.players.Game().LoadedMission();
    game.Enter();
    game.SkipIntro();
    EXPECT_EQ(game.Service<Round>().MaxRound(), std::ssize(mission->FindAllObjectives()));
    EXPECT_EQ(game.Service<GameState>().CurrentState(), GameState::State::Game);
    EXPECT_FALSE(game.IsShown("masterPlan"));

    game.Service<Game::GameController>().BackToMissionScreen();
    // The second call must change nothing: the list below holds one action, not two.
    game.Service<Game::GameController>().BackToMissionScreen();

    EXPECT_EQ(mission->Result(), MissionResult::Aborted);
    EXPECT_EQ(exits, std::vector{UnloadMissionAction::GotoMissionSelection});
    TakeLogged();
}

TEST_F(GameScene, AMissionThatCannotBePlayedSaysSoAndLeadsBack)
{
    MissionBuilder shortOfDemand;
    // Two amounts cover rounds 1 and 2, so round 3 is the first without demand. The markup in the
    // name must reach the message as plain characters.
    shortOfDemand.AddUnit({.name = "<b>x</b><img src=y>", .amount = {10, 10}});
    MissionBuilder faraway;
    faraway.AddBuild(
        faraway.AddFunction({.group = faraway.AddGroup({}), .contractType = Entities::ContractTypes::Multiple}),
        {{1000, 1000}});
    // A file lists each tile of each build.
    MissionBuilder crowded;
    const auto quay = crowded.AddFunction({.group = crowded.AddGroup({})});
    Platform::OrderedSet<Coordinates> tiles;
    for (int q = 0; q < 1000; ++q)
        tiles.Add({q, 0});
    // Counts from 0 up to and including 100, so 101 builds of 1000 tiles make 101000. With 100
    // builds the total would be exactly 100000, which is not yet more than the limit.
    for (int build = 0; build <= 100; ++build)
        crowded.AddBuild(quay, tiles);
    const std::pair<QString, QString> cases[] = {{"{ nonsense", "Its data cannot be read."},
        {crowded.Text(), "The builds hold more than 100000 tiles."},
        {shortOfDemand.Text(), "The unit \"<b>x</b><img src=y>\" has no demand for round 3."},
        {MissionBuilder({.size = 3, .amountDays = 0}).Text(), "It has no rounds."},
        {faraway.Text(), "A build of \"\" lies outside the map, at 1000, 1000."}};

    for (const auto& [text, reason] : cases) {
        game.Enter(text);
        game.Wait(2.5);
        EXPECT_THAT(game.AllText("loadFailure").toStdString(), HasSubstr(reason.toStdString()));
        game.Screenshots("load-failure");
        EXPECT_EQ(game.Obstacle("pause"), "disabled");
        game.Key(Qt::Key_Return);

        // The exchange empties the list, so each case sees its own exit only.
        EXPECT_EQ(std::exchange(exits, {}), std::vector{UnloadMissionAction::MissionEditor});
        EXPECT_EQ(game.Service<GameState>().CurrentState(), GameState::State::Intro);
        game.scenes.UnloadAll();
        TakeLogged();
    }
}

TEST_F(GameScene, AddMoneyAddsAtOnceUntilTheMissionEndsOrTheSceneGoes)
{
    // Bound before the scene is entered, because the scene adds its command on entering and takes
    // it away on unloading.
    game.services.Bind<Console::CommandService>();
    const auto& console = game.services.Resolve<Console::CommandService>();

    game.Enter();
    EXPECT_EQ(console.Commands().size(), 1);
    game.scenes.UnloadAll();
    EXPECT_TRUE(console.Commands().empty());

    game.Enter(MissionBuilder());
    const auto addMoney = console.FindCommand("GameCommand.AddMoney").at(0);
    addMoney->Execute({"500"});
    // The balance of 2000 comes after two payments of 500, so the mission began with 1000. The
    // next check shows that such money does not count as revenue.
    EXPECT_EQ(addMoney->Execute({"500"}), "We have added 500 to the balance. Current balance is 2000.");
    EXPECT_EQ(game.Service<Budget>().GetRevenue(1), 0);

    game.players.Game().LoadedMission()->Fail();
    EXPECT_TRUE(console.Commands().empty());
    TakeLogged();
}

TEST(CameraPosition, StandsBackWithTheMapAndGlidesOnlyInTheEditor)
{
    const auto distance = [](const Game::CameraPosition& camera, QVector3D expected) {
        return camera.Position().distanceToPoint(expected);
    };
    Platform::FrameLoop loop;
    MissionScene scene;
    GameState playing(GameState::State::Intro);
    GameState editing(GameState::State::MapEditor);
    Game::CameraPosition inGame(loop, scene.entities, playing);
    Game::CameraPosition inEditor(loop, scene.entities, editing);
    inEditor.SetEnabled(true);
    const QVector3D start(0, 12, -7);
    const QVector3D play(0, 23.492f, -11.918f);

    MissionBuilder({.size = 10}).InstallInto(scene.service);
    EXPECT_NEAR(distance(inGame, {1.25f, 22.967f, -12.89f}), 0, 0.01);
    playing.Set(GameState::State::Game);
    // No frame has been stepped since the state changed, so outside the editor the camera jumps
    // instead of gliding.
    EXPECT_NEAR(distance(inGame, play), 0, 0.01);

    for (int frame = 0; frame < 10; ++frame)
        loop.Step(0.1f);
    // Ten frames of 0.1 s make one second, in which the camera covers 5 units. From start to play
    // is 12.5 units, or 2.5 s, so the 16 frames that follow, 2.6 s in all, are enough to arrive.
    EXPECT_NEAR(distance(inEditor, start), 5, 0.01);
    for (int frame = 0; frame < 16; ++frame)
        loop.Step(0.1f);
    EXPECT_EQ(inEditor.Position(), inGame.Position());

    MissionBuilder({.size = 2}).InstallInto(scene.service);
    EXPECT_EQ(inGame.Position(), start);
}

TEST(CameraPosition, InTheEditorAMapLargerThanTheSettingsOfferIsReachedAsSoonAsTheLargestTheyOffer)
{
    Platform::FrameLoop loop;
    MissionScene scene;
    GameState editing(GameState::State::MapEditor);
    Game::CameraPosition camera(loop, scene.entities, editing);
    camera.SetEnabled(true);
    const auto secondsToGlide = [&] {
        int frames = 0;
        // The limit of 1000 frames ends the loop when the camera never arrives.
        for (; camera.Position() != camera.Destination() && frames < 1000; ++frames)
            loop.Step(0.1f);
        return frames / 10.0;
    };

    // The sizes run in order, each glide beginning where the last one ended. At 5 units a second
    // 3.5 s is 17.5 units: size 64 takes no longer than 12. The tolerance of 0.11 allows for one
    // frame.
    for (const auto& [size, seconds] : {std::pair{12, 3.5}, {2, 3.5}, {64, 3.5}, {13, 3.5}, {12, 0.5}}) {
        MissionBuilder({.size = size}).InstallInto(scene.service);
        EXPECT_NEAR(secondsToGlide(), seconds, 0.11) << size;
    }
}

} // namespace
} // namespace Testing

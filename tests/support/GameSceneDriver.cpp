/*
 * Loads the game scene by itself and plays it with the mouse. The constructor logs the demo player
 * in and binds what the scene resolves, Enter loads the scene, and SkipIntro and StartPlay bring
 * it to a usable board; Play does all of this in order. Enter without a mission relies on one that
 * the facade has already loaded.
 */
#include "support/GameSceneDriver.h"

#include "game/board/BoardItem.h"
#include "game/scene/GameController.h"
#include "game/scene/GameScene.h"
#include "players/custom_missions/CustomMission.h"
#include "players/missions/PlayerMission.h"

namespace Testing {

using namespace Corvane::Framework;
using Game::Model::GameState;

GameSceneDriver::GameSceneDriver()
{
    players.Launch();
    players.LogInAsDemo();

    services.Bind<Platform::Resources>();
    BindTranslations(services);
    services.BindInstance(std::make_shared<Platform::Random>(1));
    services.Bind<Platform::QualitySettings>();
    services.BindReference(players.Game());
    services.BindReference(players.Service<MissionCatalogue>());
    Game::RegisterGameScenes(scenes);
}

GameSceneDriver::~GameSceneDriver()
{
    // The scenes belong to the base class, which is destroyed after `players`. Left loaded, they
    // would outlive the game facade that is bound here by reference.
    scenes.UnloadAll();
}

void GameSceneDriver::Enter(const QString& missionText)
{
    CustomMission draft(std::make_shared<CustomMissionState>());
    draft.State()->id = Guid::createUuid();
    draft.State()->createdWithGameVersion = CurrentSchema.ToString();
    draft.SetName("Draft");
    draft.SetData(missionText);
    draft.SetScoresForStars(6000, 9000, 12000);
    draft.AddObjective(CustomObjective(Guid::createUuid(), "Objective", 1));
    players.Game().LoadMission(players.Service<PlayerMissionFactory>().Create(draft));
    Enter();
}

void GameSceneDriver::Enter()
{
    scenes.LoadScene("Main");
    Step();
}

void GameSceneDriver::SkipIntro()
{
    // The welcome must be showing by then: closing it would not cancel its delay.
    Wait(2);
    Service<Game::GameController>().SkipIntro();
    // In the state Game there is no master plan to wait for, so the board is awaited instead. Play
    // then calls StartPlay once more, which sets the same state again.
    if (Service<GameState>().CurrentState() == GameState::State::Game)
        StartPlay();
    else
        Wait(1.1);
}

void GameSceneDriver::StartPlay()
{
    Service<GameState>().Set(GameState::State::Game);
    WaitUntil([this] { return Service<Game::GameController>().IsBoardComplete(); }, "the board");
    Wait(0.6);
}

void GameSceneDriver::Play(const QString& missionText)
{
    Enter(missionText);
    SkipIntro();
    StartPlay();
}

QPointF GameSceneDriver::PointOf(Coordinates hex)
{
    const auto& board = dynamic_cast<Game::BoardItem&>(Find("board"));
    return board.mapToScene(board.CentreOf(hex));
}

void GameSceneDriver::Drag(const std::vector<Coordinates>& hexes)
{
    // There must be at least one hex. With a single one the loop has nothing to move to, and the
    // drag becomes a click; with three, the button goes down on the first, moves over the second
    // and third, and comes up on the third.
    MouseDown(PointOf(hexes.front()));
    for (const Coordinates hex : hexes | std::views::drop(1))
        MouseMove(PointOf(hex));
    MouseUp(PointOf(hexes.back()));
}

} // namespace Testing

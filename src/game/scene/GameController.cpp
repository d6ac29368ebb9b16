#include "game/scene/GameController.h"

#include "game/scene/LeaveMission.h"
#include "platform/Log.h"

namespace Game {
namespace {

using State = Model::GameState::State;

} // namespace

GameController::GameController(Corvane::Framework::IGame& game, MissionLoader& loader,
    Model::MasterPlanGrid& masterPlanGrid, Model::MissionEntities& missionEntities, Model::ITileGrid& tileGrid,
    Model::GameState& gameState, TileGrid& tileGridView, Board& board)
    : game(game)
    , missionEntities(missionEntities)
    , tileGrid(tileGrid)
    , gameState(gameState)
    , tileGridView(tileGridView)
    , board(board)
    , failure(loader.Load().value_or(QString()))
{
    if (HasMasterplan())
        masterPlanGrid.Spawn(missionEntities.Map().Size());

    stateChanged = gameState.ChangedEvent.Subscribe([this](State, State newState) { GameState_Changed(newState); });
    subscriptions += tileGridView.ProgressEvent.Subscribe([this] { Q_EMIT boardChanged(); });
    subscriptions += tileGrid.SpawnEvent.Subscribe([this] {
        isBoardComplete = true;
        Q_EMIT boardChanged();
    });
}

void GameController::Initialize()
{
    if (failure.isEmpty())
        ShowIntro(0);
}

void GameController::ShowIntro(std::size_t)
{
    gameState.Set(HasMasterplan() ? State::MasterPlan : State::Game);
}

void GameController::SkipIntro()
{
    isIntroSkipped = true;
}

void GameController::GameState_Changed(State newState)
{
    if (newState != State::Game)
        return;
    stateChanged.Dispose();
    board.Clear();
    tileGrid.Spawn(missionEntities.Map().Size());
}

void GameController::BackToMissionScreen()
{
    Platform::Guarded([this] {
        if (const auto mission = game.LoadedMission(); mission && mission->IsRunning()) {
            mission->Abort();
            LeaveMission(game);
        }
    });
}

} // namespace Game

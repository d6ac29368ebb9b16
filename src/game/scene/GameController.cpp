/*
 * Leads a mission from loading to the finished board. The constructor loads the data and keeps the
 * reason if that fails; Initialize then opens a chain of popups, and the end of the chain sets the
 * state to MasterPlan or straight to Game. The change to Game clears the board and spawns the tile
 * grid, whose progress and completion reach QML through boardChanged. After a failed load the
 * chain is not started, so the state is not moved on from here.
 */
#include "game/scene/GameController.h"

#include "game/scene/LeaveMission.h"
#include "platform/Log.h"

namespace Game {
namespace {

using Popups::PopupTypes;
using State = Model::GameState::State;

struct IntroPage {
    PopupTypes type;
    float delay = 0;
};

constexpr IntroPage Intro[] = {{PopupTypes::Welcome, 1.8f}, {PopupTypes::IntroLara, 0.2f},
    {PopupTypes::StartingInstructions}, {PopupTypes::ContractManager}, {PopupTypes::YourFirstContract},
    {PopupTypes::BuildingTheFunctions}};

} // namespace

GameController::GameController(Corvane::Framework::IGame& game, MissionLoader& loader,
    Model::MasterPlanGrid& masterPlanGrid, Model::MissionEntities& missionEntities, Model::ITileGrid& tileGrid,
    Model::GameState& gameState, Popups::PopupManager& popupManager, TileGrid& tileGridView, Board& board)
    : game(game)
    , missionEntities(missionEntities)
    , tileGrid(tileGrid)
    , gameState(gameState)
    , popupManager(popupManager)
    , tileGridView(tileGridView)
    , board(board)
    , failure(loader.Load().value_or(QString()))
{
    // The load in the initializer list has to come before this, since HasMasterplan and the size
    // both read the map that it installs, or the bare map after a failure.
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

void GameController::ShowIntro(std::size_t page)
{
    // The pages are numbered 0 to 5, so the call with page 6 ends the chain; a skip ends it at
    // whichever page comes next.
    if (page == std::size(Intro) || isIntroSkipped) {
        gameState.Set(HasMasterplan() ? State::MasterPlan : State::Game);
        return;
    }
    const auto showNext = [this, page] { ShowIntro(page + 1); };
    popupManager.Show(Intro[page].type, showNext, Intro[page].delay);
}

void GameController::SkipIntro()
{
    if (gameState.CurrentState() != State::Intro)
        return;
    // Set before the popup is closed, so that a showNext that runs on closing finds the flag and
    // goes on to the game state instead of the next page.
    isIntroSkipped = true;
    if (popupManager.IsOpen())
        popupManager.Exit();
}

void GameController::GameState_Changed(State newState)
{
    if (newState != State::Game)
        return;
    // Dropping the subscription at the first change to Game means the board is cleared and spawned
    // once, even if the state comes back to Game.
    stateChanged.Dispose();
    board.Clear();
    tileGrid.Spawn(missionEntities.Map().Size());
}

void GameController::BackToMissionScreen()
{
    Platform::Guarded([this] {
        // Abort comes before LeaveMission, which expects a mission that has ended. One that is no
        // longer running is left alone.
        if (const auto mission = game.LoadedMission(); mission && mission->IsRunning()) {
            mission->Abort();
            LeaveMission(game);
        }
    });
}

} // namespace Game

/*
 * Lets a tile press through only during play, with no construction running and on a hex that a
 * build covers. Other presses leave the earlier selection as it was.
 */
#include "simulation/tools/SelectFunction.h"

namespace Game::Model {

SelectFunction::SelectFunction(TilePointerEvents& tilePointerEvents, BuildCollection& buildCollection,
    BuildingFunction& buildingFunction, ISideMenu& popupManager, GameState& gameState)
    : buildCollection(buildCollection)
    , buildingFunction(buildingFunction)
    , popupManager(popupManager)
    , gameState(gameState)
    , tileDown(tilePointerEvents.OnTileDownEvent.Subscribe([this](Coordinates hex) { OnTileDown(hex); }))
{
}

void SelectFunction::OnTileDown(Coordinates hex)
{
    const bool isPlaying = gameState.CurrentState() == GameState::State::Game;
    if (!isPlaying || buildingFunction.IsBuilding() || !buildCollection.ContainsInAssigned(hex))
        return;

    // Both fields are set before the menu and the event, whose receivers may read them.
    selectedBuild = buildCollection.GetBuild(hex);
    selectedTile = hex;
    popupManager.ShowSelectedFunction();
    SelectEvent.Raise();
}

} // namespace Game::Model

#pragma once

#include "simulation/Views.h"
#include "simulation/tools/BuildingFunction.h"

namespace Game::Model {

/// Turns a press on a build during play into a selection, and opens the side menu that shows it.
class SelectFunction {
public:
    SelectFunction(TilePointerEvents& tilePointerEvents, BuildCollection& buildCollection,
        BuildingFunction& buildingFunction, ISideMenu& popupManager, GameState& gameState);

    Platform::Event<> SelectEvent;

    /// Null before the first selection. Nothing clears it, not even the build's removal.
    const BuildPtr& Build() const { return selectedBuild; }
    Coordinates Tile() const { return selectedTile; }

private:
    void OnTileDown(Coordinates hex);

    BuildPtr selectedBuild;
    Coordinates selectedTile;
    BuildCollection& buildCollection;
    BuildingFunction& buildingFunction;
    ISideMenu& popupManager;
    GameState& gameState;
    Platform::EventHandle tileDown;
};

} // namespace Game::Model

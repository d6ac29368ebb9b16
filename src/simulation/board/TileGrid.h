#pragma once

#include "platform/Lifetime.h"
#include "simulation/Views.h"
#include "simulation/board/ITileGrid.h"

namespace Game::Model {

/// The board of the game scene. Its view makes the tiles behind the loading popup.
class TileGrid : public ITileGrid {
public:
    TileGrid(ITileGridView& tileGrid, IPopups& popupManager);

    const HexSet& Coordinates() const override { return activeCoordinates; }
    std::vector<Model::Coordinates> AllCoordinates() const override;
    void Spawn(int size) override;

private:
    void TileGrid_SpawnEvent();

    HexSet activeCoordinates;
    HexSet inActiveCoordinates;
    ITileGridView& tileGrid;
    IPopups& popupManager;
    Platform::Lifetime lifetime;
};

} // namespace Game::Model

#pragma once

#include "simulation/Views.h"

namespace Game::Model {

/// The board on which the master plan is painted: the active hexes alone, made at once.
class MasterPlanGrid {
public:
    explicit MasterPlanGrid(IMasterPlanGridView& masterPlanGrid);

    Platform::Event<> SpawnEvent;

    /// Still known after the view has dropped its tiles.
    const HexSet& Coordinates() const { return coordinatesList; }
    Model::Coordinates TopLeft() const { return topLeft; }
    int AmountTiles() const { return coordinatesList.Count(); }

    void Spawn(int size);

private:
    HexSet coordinatesList;
    Model::Coordinates topLeft;
    IMasterPlanGridView& masterPlanGrid;
};

} // namespace Game::Model

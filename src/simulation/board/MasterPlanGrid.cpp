/*
 * Rebuilds the master plan's board in one go: clears the view, adds a tile per active hex, then
 * announces it.
 */
#include "simulation/board/MasterPlanGrid.h"

#include "simulation/board/BoardShape.h"

namespace Game::Model {

MasterPlanGrid::MasterPlanGrid(IMasterPlanGridView& masterPlanGrid)
    : masterPlanGrid(masterPlanGrid)
{
}

void MasterPlanGrid::Spawn(int size)
{
    // Checked before anything is cleared, so a refused size leaves the old board standing.
    if (size < 1)
        throw Platform::Error("A board has a size of at least 1.");

    masterPlanGrid.RemoveTiles();
    coordinatesList = BoardShape::ActiveHexes(size);
    for (const Model::Coordinates hex : coordinatesList)
        masterPlanGrid.AddTile(hex);
    // Among hexes with the same highest Y, max_element returns the first in the set's order. It is
    // set before the event, so listeners can read it.
    topLeft = *std::ranges::max_element(coordinatesList, {}, &Model::Coordinates::Y);
    SpawnEvent.Raise();
}

} // namespace Game::Model

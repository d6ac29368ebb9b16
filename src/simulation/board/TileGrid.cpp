/*
 * Works out the hexes of a board of a given size, has the view spawn them while the loading popup
 * is up, and raises `SpawnEvent` once the view calls back.
 */
#include "simulation/board/TileGrid.h"

#include "simulation/board/BoardShape.h"

namespace Game::Model {

TileGrid::TileGrid(ITileGridView& tileGrid, IPopups& popupManager)
    : tileGrid(tileGrid)
    , popupManager(popupManager)
{
}

std::vector<Coordinates> TileGrid::AllCoordinates() const
{
    std::vector all(activeCoordinates.begin(), activeCoordinates.end());
    all.insert(all.end(), inActiveCoordinates.begin(), inActiveCoordinates.end());
    return all;
}

void TileGrid::Spawn(int size)
{
    activeCoordinates = BoardShape::ActiveHexes(size);
    // Built from the active hexes, so those must be set first.
    inActiveCoordinates = BoardShape::InactiveHexes(activeCoordinates);
    // Comes before the call to the view, so that even a callback made during that call has a popup
    // to hide.
    popupManager.ShowLoading();
    tileGrid.Spawn(activeCoordinates, inActiveCoordinates, lifetime.Guard([this] { TileGrid_SpawnEvent(); }));
}

void TileGrid::TileGrid_SpawnEvent()
{
    popupManager.HideAll();
    SpawnEvent.Raise();
}

} // namespace Game::Model

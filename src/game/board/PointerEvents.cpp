/*
 * Turns what the pointer does into paired calls on a tile or on the water: enter with exit, down
 * with up. The open half of each pair is remembered, so its end reaches the target that had its
 * start.
 */
#include "game/board/PointerEvents.h"

namespace Game {

PointerEvents::PointerEvents(Model::TilePointerEvents& tiles, Model::WaterPointEvents& water)
    : tiles(tiles)
    , water(water)
{
}

void PointerEvents::MoveTo(Target target)
{
    if (entered && *entered == target)
        return;
    Leave();
    entered.emplace(target);
    target ? tiles.OnTileEnter(*target) : water.OnPointEnter();
}

void PointerEvents::Leave()
{
    // Emptied before the call, so a second `Leave` reports nothing.
    if (const auto left = std::exchange(entered, std::nullopt))
        *left ? tiles.OnTileExit(**left) : water.OnPointExit();
}

void PointerEvents::Press(Target target)
{
    Release();
    MoveTo(target);
    pressed.emplace(target);
    target ? tiles.OnTileDown(*target) : water.OnPointDown();
}

void PointerEvents::Release()
{
    if (const auto released = std::exchange(pressed, std::nullopt))
        *released ? tiles.OnTileUp(**released) : water.OnPointUp();
}

} // namespace Game

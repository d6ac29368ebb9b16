/*
 * Works out which hexes of a board are active and which merely surround it, by filtering a field
 * around the origin and keeping that field's order.
 */
#include "simulation/board/BoardShape.h"

#include "mission_data/board/BoardExtent.h"

namespace Game::Model::BoardShape {
namespace {

using namespace HexagonalGrid::BoardExtent;

HexSet FieldWhere(int radius, auto isPart)
{
    HexSet hexes;
    for (const Coordinates hex : Coordinates::Field({0, 0}, radius)) {
        if (isPart(hex))
            hexes.Add(hex);
    }
    return hexes;
}

} // namespace

HexSet ActiveHexes(int size)
{
    // The centre counts towards the size: size 1 searches radius 0, the origin alone.
    return FieldWhere(size - 1, [&](Coordinates hex) { return IsActive(hex, size); });
}

HexSet InactiveHexes(const HexSet& active)
{
    return FieldWhere(SurroundRadius, [&](Coordinates hex) { return !active.Contains(hex); });
}

} // namespace Game::Model::BoardShape

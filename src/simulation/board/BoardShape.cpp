#include "simulation/board/BoardShape.h"

namespace Game::Model::BoardShape {
namespace {

constexpr int SurroundRadius = 19;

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
    const int radius = size - 1;
    return FieldWhere(radius, [&](Coordinates hex) { return std::abs(hex.Q() + 2 * hex.R()) <= radius; });
}

HexSet InactiveHexes(const HexSet& active)
{
    return FieldWhere(SurroundRadius, [&](Coordinates hex) { return !active.Contains(hex); });
}

} // namespace Game::Model::BoardShape

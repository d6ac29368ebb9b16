/*
 * Tests hexes against a board centred on (0, 0), by their distance from it and, for active ones,
 * also by their height.
 */
#include "mission_data/board/BoardExtent.h"

namespace Game::Model::HexagonalGrid::BoardExtent {
namespace {

const Coordinates Centre(0, 0);

} // namespace

bool IsActive(Coordinates hex, int size)
{
    const int radius = size - 1;
    // With size 5 the radius is 4: (0, 2) has height 4 and is active, while (0, 3) is near enough
    // but has height 6 and is cut off. The sum is taken in 64 bits so that large coordinates
    // cannot overflow.
    return Coordinates::Distance(hex, Centre) <= radius
        && std::abs(std::int64_t(hex.Q()) + 2 * std::int64_t(hex.R())) <= radius;
}

bool IsOnBoard(Coordinates hex, int size)
{
    return Coordinates::Distance(hex, Centre) <= SurroundRadius || IsActive(hex, size);
}

} // namespace Game::Model::HexagonalGrid::BoardExtent

#pragma once

#include "simulation/ModelTypes.h"

namespace Game::Model::BoardShape {

/// The hexagon of radius size − 1 without its top and bottom corners, in the order of `Coordinates::Field`.
HexSet ActiveHexes(int size);

/// Every other hex that is drawn, in the same order.
HexSet InactiveHexes(const HexSet& active);

} // namespace Game::Model::BoardShape

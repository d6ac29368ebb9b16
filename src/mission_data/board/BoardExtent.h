#pragma once

#include "mission_data/board/Coordinates.h"

/// Which hexes a board of a given size has. The game draws them, and a mission may place builds on them only.
namespace Game::Model::HexagonalGrid::BoardExtent {

/// How far from the centre terrain is drawn around the hexes that can be built on.
inline constexpr int SurroundRadius = 19;

/// Whether the hex can be built on: the hexagon of radius size − 1 without its top and bottom corners.
bool IsActive(Coordinates hex, int size);
/// Whether the hex is drawn: active, or in the surround.
bool IsOnBoard(Coordinates hex, int size);

} // namespace Game::Model::HexagonalGrid::BoardExtent

#pragma once

#include "mission_data/board/Coordinates.h"

#include <QVector3D>

// The world of the board: x runs to the right, z away from the player and y up. A hex has a radius of 1, and the
// surface of the quay lies at height 0.

namespace Game {

using Model::HexagonalGrid::Coordinates;

/// From the centre of a hex to the middle of an edge.
inline constexpr float HexApothem = 0.8660254f;

inline QVector3D PositionOf(Coordinates hex, float height = 0)
{
    const auto centre = Coordinates::TranslateToVector3(hex, 1);
    return {centre.x, height, centre.z};
}

/// The hex above or below a point.
Coordinates HexAt(QVector3D point);

/// A straight step of at most that length, which lands exactly on the target.
QVector3D MoveTowards(QVector3D from, QVector3D target, float step);
float MoveTowards(float from, float target, float step);

} // namespace Game

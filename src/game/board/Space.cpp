/*
 * Finds the hex at a point, and moves values towards a target without overshooting.
 */
#include "game/board/Space.h"

#include <cmath>

namespace Game {

Coordinates HexAt(QVector3D point)
{
    const float q = point.x() / 1.5f;
    const float r = -point.z() / (2 * HexApothem) - q / 2;
    // Rounding q and r separately can miss by one hex near an edge, so the neighbours are compared
    // as well.
    const Coordinates nearby(qRound(q), qRound(r));

    const auto distance = [&](Coordinates hex) { return (PositionOf(hex, point.y()) - point).lengthSquared(); };
    const Coordinates rival = std::ranges::min(Coordinates::Neighbors(nearby), {}, distance);
    return distance(rival) < distance(nearby) ? rival : nearby;
}

QVector3D MoveTowards(QVector3D from, QVector3D target, float step)
{
    const QVector3D way = target - from;
    // Also spares `normalized` a way of no length, for steps from 0 up.
    return way.length() <= step ? target : from + way.normalized() * step;
}

float MoveTowards(float from, float target, float step)
{
    return std::abs(target - from) <= step ? target : from + std::copysign(step, target - from);
}

} // namespace Game

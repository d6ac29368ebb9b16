/*
 * Maps points of the world to pixels and back for a camera that can move but not turn. `Framing`
 * first measures the map through a lens of focal length 1, then picks the focal length and centre
 * that fit it into the free area. `From` keeps both and changes only the eye.
 */
#include "game/board/Projection.h"

#include <QPolygonF>
#include <QtMath>

namespace Game {
namespace {

constexpr double VerticalField = 60;
constexpr double MostEnlargement = 1.6;
/// The water that stays in view around the quay: enough to see what lies moored to it.
constexpr float Margin = 0.9f;

} // namespace

Projection Projection::Framing(int mapSize, QVector3D eye, QSizeF picture, QRectF freeArea)
{
    Projection projection;
    projection.eye = eye;
    projection.picture = picture;

    // The outermost column lies 1.5 * (mapSize - 1) from the middle and reaches 1 further: 7 for a
    // size of 5, and 7.9 with the margin.
    const float halfWidth = 1.5f * mapSize - 0.5f + Margin;
    const float halfDepth = HexApothem * mapSize + Margin;
    QPolygonF corners;
    for (const float x : {-halfWidth, halfWidth})
        corners << projection.ToPicture({x, 0, halfDepth}) << projection.ToPicture({x, -1, -halfDepth});
    const QRectF map = corners.boundingRect();

    // The focal length at which the whole height spans the field: about 935 for 1080 pixels, which
    // caps the enlargement at about 1496. The inner `max` keeps the bounds of `clamp` in order for
    // a picture without height.
    const double uncropped = picture.height() / 2 / std::tan(qDegreesToRadians(VerticalField / 2));
    const double fitting = std::min(freeArea.width() / map.width(), freeArea.height() / map.height());
    projection.focalLength = std::clamp(fitting, 1.0, std::max(1.0, MostEnlargement * uncropped));
    projection.centre = freeArea.center() - map.center() * projection.focalLength;
    return projection;
}

Projection Projection::From(QVector3D otherEye) const
{
    Projection moved = *this;
    moved.eye = otherEye;
    return moved;
}

QPointF Projection::ToPicture(QVector3D point) const
{
    const QVector3D seen = point - eye;
    return centre + QPointF(seen.x(), -QVector3D::dotProduct(seen, Camera::Up)) * Magnification(point);
}

bool Projection::Shows(QVector3D point, float radius) const
{
    // This also turns away points behind the eye, before `Magnification` divides by their depth.
    if (Depth(point) < radius)
        return false;
    const double reach = radius * Magnification(point);
    return QRectF({}, picture).adjusted(-reach, -reach, reach, reach).contains(ToPicture(point));
}

QVector3D Projection::ToWorld(QPointF pixel, float height) const
{
    const QPointF offset = (pixel - centre) / focalLength;
    const QVector3D ray = Camera::Forward + Camera::Right * offset.x() - Camera::Up * offset.y();
    // A ray at or above the horizon ends far out at sea.
    const float descent = std::max(-ray.y(), 0.001f);
    const QVector3D reached = eye + ray * ((eye.y() - height) / descent);
    return {reached.x(), height, reached.z()};
}

} // namespace Game

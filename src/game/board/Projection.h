#pragma once

#include "game/board/Space.h"

#include <QRectF>

namespace Game {

/// The directions of the camera, which never turns: it looks down at about 67 degrees.
namespace Camera {

inline constexpr float RotationX = 0.5507193f;
inline constexpr float RotationW = 0.8346905f;
inline constexpr float TiltSine = 2 * RotationX * RotationW;
inline constexpr float TiltCosine = 1 - 2 * RotationX * RotationX;

inline constexpr QVector3D Forward(0, -TiltSine, TiltCosine);
inline constexpr QVector3D Right(1, 0, 0);
inline constexpr QVector3D Up(0, TiltCosine, TiltSine);

} // namespace Camera

/// Between the world and the pixels of a picture.
class Projection {
public:
    /// The view from `eye` with a vertical field of 60 degrees, cropped so that a map of that size fills `freeArea`,
    /// the part of the picture that no bar covers.
    static Projection Framing(int mapSize, QVector3D eye, QSizeF picture, QRectF freeArea);
    /// The same lens, carried elsewhere.
    Projection From(QVector3D otherEye) const;

    QVector3D Eye() const { return eye; }
    QPointF ToPicture(QVector3D point) const;
    /// How many pixels one unit measures at that point.
    float Magnification(QVector3D point) const { return focalLength / Depth(point); }
    /// Whether anything within that distance of the point can be in the picture.
    bool Shows(QVector3D point, float radius) const;
    /// Where the ray through a pixel comes down to that height.
    QVector3D ToWorld(QPointF pixel, float height) const;

private:
    float Depth(QVector3D point) const { return QVector3D::dotProduct(point - eye, Camera::Forward); }

    QVector3D eye;
    QSizeF picture;
    QPointF centre;
    float focalLength = 1;
};

} // namespace Game

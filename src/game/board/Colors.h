#pragma once

#include "platform/Color.h"

#include <QColor>

namespace Game {

/// A mission's colour times a factor. It is made opaque, and whatever lies outside 0 to 1 is cut off.
inline QColor ToColor(const Platform::Color& color, float factor = 1)
{
    const auto channel = [&](float value) { return qBound(0.0f, value * factor, 1.0f); };
    return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b));
}

} // namespace Game

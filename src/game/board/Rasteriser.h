#pragma once

#include "game/board/Drawing.h"

namespace Game {

/// Draws without a graphics processor. It keeps an image of the latest drawing, and repaints only where that differs
/// from the one before.
class Rasteriser {
public:
    const QImage& Paint(const Drawing& drawing, bool isAntialiased);

private:
    struct Trace {
        std::size_t hash;
        QRect bounds;
    };

    static std::vector<Trace> TracesOf(const Drawing& drawing);
    QRect Difference(const std::vector<Trace>& next) const;

    QImage image;
    std::vector<Trace> traces; ///< Sorted by hash.
    bool wasAntialiased = false;
};

} // namespace Game

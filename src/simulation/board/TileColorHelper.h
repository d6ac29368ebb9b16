#pragma once

#include "platform/Color.h"

#include <algorithm>

namespace Game::Model {

class TileColorHelper {
public:
    /// From the colour itself at 0 to black at 1, with the colour's own alpha.
    static Platform::Color GetDarkerColor(const Platform::Color& color, float darkerAmount)
    {
        const float kept = 1 - std::clamp(darkerAmount, 0.0f, 1.0f);
        return {color.r * kept, color.g * kept, color.b * kept, color.a};
    }

    static Platform::Color GetBorderColor(const Platform::Color& color) { return GetDarkerColor(color, 0.3f); }
};

} // namespace Game::Model

#pragma once

#include "platform/Device.h"

#include <cmath>

namespace Corvane::Framework::Utilities {

/// The display's physical size, in inches. One that reports no density counts as endlessly large.
class Monitor {
public:
    explicit Monitor(const Platform::Display& display)
        : display(display)
    {
    }

    int WidthSquared() const { return display.width * display.width; }
    int HeightSquared() const { return display.height * display.height; }

    float PhysicalDiagonal() const { return Inches(std::sqrt(WidthSquared() + HeightSquared())); }
    float PhysicalWidth() const { return Inches(display.width); }
    float PhysicalHeight() const { return Inches(display.height); }

    /// 0 for a phone, 1 for a tablet, 2 for anything larger.
    int Category() const
    {
        if (PhysicalDiagonal() < 7)
            return 0;
        return PhysicalDiagonal() < 12 ? 1 : 2;
    }

private:
    float Inches(double pixels) const { return display.dpi > 0 ? static_cast<float>(pixels / display.dpi) : INFINITY; }

    Platform::Display display;
};

} // namespace Corvane::Framework::Utilities

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic on amounts that come from a file: a result that does not fit stops at the nearest one that does.

namespace Platform {

inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    using Limits = std::numeric_limits<std::int64_t>;
    return b > 0 ? std::min(a, Limits::max() - b) + b : std::max(a, Limits::min() - b) + b;
}

/// Cuts off the fraction. NaN counts as nothing.
inline std::int64_t SaturatingTruncate(double amount)
{
    if (std::isnan(amount))
        return 0;
    if (amount >= 0x1p63)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::max(amount, -0x1p63));
}

} // namespace Platform

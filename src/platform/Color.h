#pragma once

#include "platform/reflection/Record.h"

namespace Platform {

/// Channels from 0 to 1, as stored in missions.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const Color&) const = default;

    static void Describe(Record<Color>& record);
};

} // namespace Platform

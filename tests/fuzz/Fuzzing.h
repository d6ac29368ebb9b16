#pragma once

#include "platform/Log.h"

#include <QString>

#include <cstdint>

// What every target shares. An input may be refused with any exception, as the game refuses it; what must not happen is
// a crash, a sanitizer's report, an assertion or a hang.

namespace Fuzzing {

inline QString TextOf(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// Runs the action as the frame loop would: an exception is logged, and nobody prints the log here.
template <class Action>
void Refusable(Action&& action)
{
    Platform::Guarded(std::forward<Action>(action));
}

} // namespace Fuzzing

#pragma once

#include <QString>

#include <chrono>
#include <optional>

using TimeSpan = std::chrono::microseconds;

/// A moment in UTC, in the years 1 to 9999. Mind that `DateTime{}` is 1970, not `MinDateTime`.
using DateTime = std::chrono::sys_time<TimeSpan>;

namespace Platform {

inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime MaxDateTime = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1);

/// "2026-03-01T12:30:00.000000Z"
QString ToString(DateTime moment);

/// Reads the form of `ToString` with up to six fraction digits, ending in "Z" or an offset such as "+02:00".
std::optional<DateTime> ParseDateTime(QStringView text);

} // namespace Platform

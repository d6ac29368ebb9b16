#pragma once

#include <QString>

namespace Testing {

/// A mission at every limit that `MissionLimits` sets at once: a map of the largest size and the most rounds, the most
/// units, groups, processes and functions, and the most builds, one on each hex that can be built on and the rest
/// without a hex. It has no incidents, and its amounts are small, so that it plays as long as it has rounds.
QString LargestMission();

} // namespace Testing

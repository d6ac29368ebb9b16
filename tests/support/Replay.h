#pragma once

#include "platform/json/JsonValue.h"
#include "support/HeadlessPort.h"

namespace Testing {

/// Plays one move a line, where a hex is written "q,r":
///
///     build FUNCTION-ID HEX...
///     demolish HEX
///     next
///
/// The result holds the numbers of the lines that the game "refused", the money, indicators and score of the finished
/// "rounds", and the "finalScore", which is null until the last round has ended. A line that is no move is an error.
Platform::JsonValue Replay(HeadlessPort& port, const QString& moves);

} // namespace Testing

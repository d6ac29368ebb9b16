#pragma once

#include "platform/Container.h"

namespace Corvane::Framework {

/// Binds the game facade and all that stands behind it: users, missions, scores, achievements and the play log.
/// Call it while the connection is closed, and resolve the container's roots once it is open.
void InstallPlayers(Platform::Container& container);

} // namespace Corvane::Framework

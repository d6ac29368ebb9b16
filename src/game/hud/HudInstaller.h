#pragma once

#include "platform/quick/SceneDefinition.h"

namespace Game {

/// Everything that lies over the board: bars, panels, popups and reports.
void InstallHud(Platform::SceneContext& scene);

} // namespace Game

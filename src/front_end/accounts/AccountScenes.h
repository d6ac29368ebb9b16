#pragma once

#include "platform/quick/SceneManager.h"

namespace Corvane::Framework {

/// The scenes about the player: login, profile, achievements, and the top layer with the popups and the console.
void RegisterAccountScenes(Platform::SceneManager& scenes);

} // namespace Corvane::Framework

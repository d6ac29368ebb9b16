#pragma once

#include "platform/quick/SceneManager.h"

namespace Corvane::Framework {

/// Binds the application's router, and what the menus keep for the whole run.
void InstallNavigation(Platform::Container& container);

void RegisterMenuScenes(Platform::SceneManager& scenes);

} // namespace Corvane::Framework

/*
 * Declares the one call that registers the front end's scenes.
 */
#pragma once

#include "platform/quick/SceneManager.h"

namespace Corvane::Framework {

void RegisterFrontEndScenes(Platform::SceneManager& scenes);

} // namespace Corvane::Framework

#pragma once

#include "platform/quick/SceneManager.h"

namespace Game {

/// The scene "Main", in which one mission is played.
Platform::SceneDefinition GameScene();

void RegisterGameScenes(Platform::SceneManager& scenes);

} // namespace Game

#pragma once

#include "platform/quick/SceneManager.h"

namespace Game::MapEditor {

/// The scene "MapEditor": the draft menu, and the editor of one draft.
void RegisterEditorScenes(Platform::SceneManager& scenes);

} // namespace Game::MapEditor

#pragma once

#include "platform/quick/SceneDefinition.h"

namespace Game::MapEditor::Interface {

/// The views of the entity panels.
void InstallPanels(Platform::SceneContext& scene);

} // namespace Game::MapEditor::Interface

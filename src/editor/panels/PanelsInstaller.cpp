#include "editor/panels/PanelsInstaller.h"

namespace Game::MapEditor::Interface {

void InstallPanels(Platform::SceneContext&) {}

} // namespace Game::MapEditor::Interface

#include "game/hud/HudInstaller.h"

namespace Game {

void InstallHud(Platform::SceneContext&) {}

} // namespace Game

/*
 * Ties the scene "Main" to its QML document and to the installers that fill its container, with
 * the mission's controller installed before the master plan views that need the mission loaded.
 */
#include "game/scene/GameScene.h"

#include "game/hud/HudInstaller.h"
#include "game/scene/Installers.h"

namespace Game {

Platform::SceneDefinition GameScene()
{
    const auto install = [](Platform::SceneContext& scene) {
        Installer::InstallBindings(scene);
        GameInstaller::InstallBindings(scene);
        MasterPlanInstaller::InstallBindings(scene);
        InstallHud(scene);
    };
    return {"Main", "Game/scene/GameScene.qml", install};
}

void RegisterGameScenes(Platform::SceneManager& scenes)
{
    scenes.Register(GameScene());
}

} // namespace Game

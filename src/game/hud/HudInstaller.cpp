#include "game/hud/HudInstaller.h"

#include "simulation/Views.h"

namespace Game {
namespace {

struct NoPopups : Model::IPopups, Model::ISideMenu {
    void ShowLoading() override {}
    void HideAll() override {}
    void ShowSelectedFunction() override {}
};

} // namespace

void InstallHud(Platform::SceneContext& scene)
{
    scene.container.Bind<NoPopups>().As<Model::IPopups>().As<Model::ISideMenu>();
}

} // namespace Game

#include "game/hud/HudInstaller.h"

#include "game/popups/IPopupManager.h"

namespace Game {
namespace {

struct NoPopups : Popups::IPopupManager, Model::ISideMenu {
    void Show(Popups::PopupTypes, std::function<void()> backCall, float, bool) override { backCall(); }
    void ShowLoading() override {}
    void HideAll() override {}
    void ShowSelectedFunction() override {}
};

} // namespace

void InstallHud(Platform::SceneContext& scene)
{
    scene.container.Bind<NoPopups>().As<Popups::IPopupManager>().As<Model::IPopups>().As<Model::ISideMenu>();
}

} // namespace Game

/*
 * Adds the display's size class and the menu configuration after the database opens, then
 * navigation in the kickoff scene.
 */
#include "app/GameInstaller.h"

#include "framework/bootstrap/Monitor.h"
#include "front_end/menus/MenuScenes.h"
#include "platform/quick/SceneManager.h"

using namespace Corvane::Framework;

void GameInstaller::PostDatabaseConnection(IConnection&)
{
    const Utilities::Monitor monitor(container.Resolve<Platform::Device>().display);
    const std::array sizeClasses{&settings.small, &settings.medium, &settings.large};
    // Category() serves as the index: 0 picks small, 2 large, and at() throws beyond that.
    container.BindReference(*sizeClasses.at(monitor.Category()));
    container.BindReference(settings.menuConfiguration);
}

void GameInstaller::OnInstallComplete()
{
    if (container.Resolve<Platform::SceneManager>().ActiveSceneName() == KickoffScene)
        InstallNavigation(container);
}

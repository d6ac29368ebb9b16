#include "game/scene/Installers.h"

#include "mission_data/MissionDataService.h"
#include "platform/Environment.h"
#include "platform/Resources.h"

namespace Game {

using namespace Model::States::Function;

void Installer::InstallBindings(Platform::SceneContext& scene)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    Platform::Container& container = scene.container;
    container.Bind<Model::MissionEntities>();
    container.Bind<Model::MissionDataService>();
    container.Bind<Build::Factory>();
    container.Bind<Contract::Factory>();
    container.Bind<BuildCollection>();
    container.Bind<ContractCollection>();
}

void GameInstaller::InstallBindings(Platform::SceneContext&) {}

void MasterPlanInstaller::InstallBindings(Platform::SceneContext&) {}

} // namespace Game

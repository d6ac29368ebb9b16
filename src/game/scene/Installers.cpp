/*
 * Fills the container of a scene in three steps: the board, the play of a mission, and the master
 * plan. Objects that the QML document uses are bound with BindView under a name, the others with
 * Bind. The order of the steps matters, because GameController loads the mission that the master
 * plan's views read.
 */
#include "game/scene/Installers.h"

#include "framework/localisation/Culture.h"
#include "game/board/BoardView.h"
#include "game/masterplan/MasterPlanCanvas.h"
#include "game/masterplan/MasterPlanTiles.h"
#include "game/masterplan/MasterplanRealisation.h"
#include "game/scene/GameCommand.h"
#include "game/scene/GameController.h"
#include "simulation/ModelInstaller.h"
#include "simulation/rounds/KPIHelper.h"

namespace Game {

using Platform::Container;

void Installer::InstallBindings(Platform::SceneContext& scene)
{
    Corvane::Framework::Culture::SetNumberFormat(Model::KPIHelper::NumberFormat());

    Container& container = scene.container;
    Model::InstallBoardModel(container);
    container.Bind<Model::WaterPointEvents>();
    container.Bind<Board>();
    container.Bind<TileOverlays>();
    container.Bind<PointerEvents>();
    container.Bind<CameraPosition>();
    container.Bind<AnimatedTexture>();
    scene.BindView<BoardView>("board");
}

void GameInstaller::InstallBindings(Platform::SceneContext& scene)
{
    Container& container = scene.container;
    Model::InstallPlayModel(container);
    // Bound under the model's interface as well, so that the simulation can reach the view without
    // knowing its class.
    container.Bind<TileGrid>().As<Model::ITileGridView>();
    container.Bind<MissionLoader>();
    scene.BindView<GameController>("controller");

    // The console is looked up with TryResolve because a scene may run without one; GameCommand
    // then gets a null pointer and registers nothing.
    const auto makeCommand = [](Container& services) {
        return services.Create<GameCommand>(services.TryResolve<Corvane::Framework::Console::CommandService>());
    };
    // Eager because none of these bindings asks for the command, and it is its constructor that
    // puts AddMoney on offer.
    container.BindMethod<GameCommand>(makeCommand).Eager();
}

void MasterPlanInstaller::InstallBindings(Platform::SceneContext& scene)
{
    Container& container = scene.container;
    container.Bind<MasterPlan::GridView>().As<Model::IMasterPlanGridView>();
    container.Bind<MasterPlan::TileAnimations>().Eager();
    container.Bind<MasterPlan::PlanShares>();
    scene.BindView<MasterPlan::MasterPlanCanvas>("masterPlan");
    scene.BindView<MasterplanRealisationCollection>("realisation");
}

} // namespace Game

/*
 * Registers the simulation's services with a scene's container, in one part for any board scene
 * and one that only play adds. The play part binds the GameState and the ITileGrid that the board
 * part needs from elsewhere, so a play scene can use both together.
 */
#include "simulation/ModelInstaller.h"

#include "mission_data/MissionDataService.h"
#include "platform/Container.h"
#include "platform/Environment.h"
#include "platform/Resources.h"
#include "players/IGame.h"
#include "simulation/board/CacheService.h"
#include "simulation/board/MasterPlanGrid.h"
#include "simulation/board/PathFinding.h"
#include "simulation/board/TileColorHelper.h"
#include "simulation/board/TileGrid.h"
#include "simulation/masterplan/DrawFunctionGroup.h"
#include "simulation/rounds/CustomData.h"
#include "simulation/rounds/RoundCalculationManager.h"
#include "simulation/tools/ConstructionRules.h"
#include "simulation/tools/SelectFunction.h"

namespace Game::Model {
namespace {

using Platform::Container;

/// For a service whose constructor takes the game, which need not be there, before its other dependencies.
template <class T>
auto BindWithGame(Container& container)
{
    // TryResolve lets the game be absent, where a required dependency would not. The game is
    // passed by hand as the first argument, and the container supplies the rest.
    return container.BindMethod<T>(
        [](Container& scene) { return scene.Create<T>(scene.TryResolve<Corvane::Framework::IGame>()); });
}

std::unique_ptr<Cache::CacheService> MakeCacheService(Container& container)
{
    // The list of caches is given here, empty, so the container only has to find the tile grid for
    // the constructor's other parameter.
    return container.Create<Cache::CacheService>(std::vector<Cache::ICache*>());
}

} // namespace

void InstallBoardModel(Container& container)
{
    container.Bind<MissionEntities>().Eager();
    container.Bind<MissionDataService>().Eager();
    container.Bind<TilePointerEvents>().Eager();
    container.Bind<BuildingFunction>().Eager();
    container.Bind<KPIHelper>().Eager();
    container.Bind<TileColorHelper>().Eager();
    container.Bind<HexagonRoute>().Eager();
    // Takes the optional game, as Score does in the play part.
    BindWithGame<Round>(container).Eager();
    container.BindMethod<Cache::CacheService>(MakeCacheService).Eager();

    // The factories are bound without Eager, unlike the services and collections around them.
    container.Bind<Build::Factory>();
    container.Bind<States::Function::Contract::Factory>();
    container.Bind<AssignedTiles::Factory>();
    container.Bind<UnitProcessor::Factory>();

    container.Bind<BuildCollection>().Eager();
    container.Bind<ContractCollection>().Eager();
    container.Bind<AssignedTilesCollection>().Eager();
}

void InstallPlayModel(Container& container)
{
    // Bound as a finished object because its constructor wants a starting mode, which is chosen
    // here. Scenes that use only the board part bring their own.
    container.BindInstance(std::make_shared<GameState>(GameState::State::Intro));
    container.Bind<Budget>().Eager();
    container.Bind<SelectFunction>().Eager();
    container.Bind<ConstructionRules>().Eager();
    // Bound under its interface, which is the type that CacheService asks for.
    container.Bind<TileGrid>().As<ITileGrid>().Eager();
    BindWithGame<Score>(container).Eager();
    container.Bind<CustomData>().Eager();
    container.Bind<KeyPerformanceIndicators>().Eager();
    container.Bind<RoundCalculationManager>().Eager();
    container.Bind<UnitProcessorCollection>().Eager();
    container.Bind<MasterPlanGrid>().Eager();
    container.Bind<MasterPlan::DrawFunctionGroup>().Eager();
}

} // namespace Game::Model

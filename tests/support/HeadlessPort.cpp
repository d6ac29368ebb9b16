/*
 * Composes the game's model in its own container and plays it without a window. A mission must be
 * in the MissionDataService before BeginPlay, and the moves come after that. Build and Demolish
 * ask the construction rules first, then press hexes through the pointer events, so the tools see
 * the same input as from a player.
 */
#include "support/HeadlessPort.h"

#include "players/IGame.h"
#include "simulation/ModelInstaller.h"
#include "simulation/rounds/RoundCalculationManager.h"
#include "simulation/tools/ConstructionRules.h"
#include "simulation/tools/SelectFunction.h"

using namespace Game::Model;

namespace Testing {

void HeadlessViews::Spawn(const HexSet& active, const HexSet& inactive, std::function<void()> callBack)
{
    // Three active and two inactive hexes are noted as "Spawn 3 2". The callback runs before this
    // returns, so whatever waits for the board goes on at once.
    calls.append(QString("Spawn %1 %2").arg(active.Count()).arg(inactive.Count()));
    callBack();
}

HeadlessPort::HeadlessPort(Corvane::Framework::IGame* game)
{
    container.BindInstance(std::make_shared<Platform::Resources>());
    container.BindInstance(std::make_shared<Platform::Random>(1));
    // One object serves as all four views, so their calls land in a single list in the order they
    // were made. It is declared before the container and therefore outlives it, as a binding by
    // reference requires.
    container.BindReference(views).As<ITileGridView>().As<IMasterPlanGridView>().As<IPopups>().As<ISideMenu>();
    if (game)
        container.BindReference(*game);
    InstallBoardModel(container);
    InstallPlayModel(container);
    // Comes last, so that the roots find every binding made above.
    container.ResolveRoots();
}

void HeadlessPort::BeginPlay()
{
    // Not left to the container's first frame, which would only log a failure.
    Get<Round>().Initialize();
    Get<RoundCalculationManager>().Initialize();
    Get<GameState>().Set(GameState::State::Game);
    Get<ITileGrid>().Spawn(Get<MissionEntities>().Map().Size());
}

void HeadlessPort::BeginPlay(const MissionBuilder& mission)
{
    mission.InstallInto(Get<MissionDataService>());
    BeginPlay();
}

void HeadlessPort::Press(Coordinates hex)
{
    Get<TilePointerEvents>().OnTileDown(hex);
    Get<TilePointerEvents>().OnTileUp(hex);
}

bool HeadlessPort::Build(const Entities::Function& function, const std::vector<Coordinates>& hexes)
{
    ConstructionRules& rules = Get<ConstructionRules>();
    // Refused before anything has started, so there is nothing to cancel.
    if (!function.HasContract() || !rules.CanStartBuild(function))
        return false;

    rules.StartBuild(OpenContractOf(function));
    for (const Coordinates hex : hexes)
        Press(hex);
    // Asked while the build is still open, because End closes it either way. Cancelling a refused
    // one leaves no half-finished build for the next move.
    const bool isAccepted = rules.CanAccept();
    Get<BuildingFunction>().End(isAccepted ? EndType::Accept : EndType::Cancel);
    return isAccepted;
}

bool HeadlessPort::Demolish(Coordinates hex)
{
    ConstructionRules& rules = Get<ConstructionRules>();
    const BuildPtr build = Get<BuildCollection>().FindBuild(hex);
    if (!build || !rules.CanDemolish(build->Function()))
        return false;

    Press(hex);
    // The press above selects the build on that hex, and the selected build is the one to go.
    rules.Demolish(Platform::Required(Get<SelectFunction>().Build(), "selected build"));
    return true;
}

ContractPtr HeadlessPort::OpenContractOf(const Entities::Function& function)
{
    ContractCollection& contracts = Get<ContractCollection>();
    for (const ContractPtr& contract : contracts.OpenContracts()) {
        if (contract->Function().Id() == function.Id())
            return contract;
    }
    // Reached only when no open contract has the function's id, so repeated builds use up open
    // contracts first.
    return contracts.New(function);
}

} // namespace Testing

/*
 * Runs one construction at a time on `currentBuild`, which is set from `Start` to `End`. In
 * between, the pointer stroke sends hexes to `Toggle`, which adds or removes a tile if the
 * matching test allows it. Each such change is recorded in `buildChanges`, so that `Cancel` can
 * take it back. `End` settles the build by its end type, clears the shared state and only then
 * tells the listeners.
 */
#include "simulation/tools/BuildingFunction.h"

#include "simulation/board/PathFinding.h"

namespace Game::Model {
namespace {

/// The neighbours of the hex that are among the tiles.
HexSet NeighborsAmong(const HexSet& tiles, Coordinates hex)
{
    HexSet neighbors;
    for (const Coordinates neighbor : Coordinates::Neighbors(hex)) {
        if (tiles.Contains(neighbor))
            neighbors.Add(neighbor);
    }
    return neighbors;
}

/// Whether the tiles around the hex can still reach each other without it.
bool StaysConnectedWithout(HexSet remaining, Coordinates hex)
{
    // A hex has six neighbours. With five or six of them present there is at most one gap, so they
    // form an unbroken run around the hex. With four, the gaps may lie apart: without neighbours 0
    // and 3, the pairs 1-2 and 4-5 no longer touch here, and a search has to find a way around.
    constexpr int MostNeighborsWithTwoGaps = 4;
    // The parameter is a copy, so the build keeps its tile.
    remaining.Remove(hex);
    const HexSet kept = NeighborsAmong(remaining, hex);
    if (kept.Count() > MostNeighborsWithTwoGaps)
        return true;

    // What the first of them reaches, they all reach.
    const auto neighbors = [&](Coordinates tile) { return NeighborsAmong(remaining, tile); };
    // With no neighbours left this is true without a search, and `kept.begin()` is not read. That
    // lets the last tile of a build go.
    return std::ranges::all_of(kept, [&](Coordinates goal) {
        HexSet path;
        return Astar::APathFinding(*kept.begin(), goal, remaining, 1, neighbors, path);
    });
}

} // namespace

// A hex that arrives between constructions changes nothing, because both tests fail without a
// current build.
BuildingFunction::BuildingFunction(TilePointerEvents& tilePointerEvents, BuildCollection& buildCollection,
    ContractCollection& contractCollection, MissionEntities& missionEntities, GameState& gameState, ITileGrid& tileGrid)
    : buildCollection(buildCollection)
    , contractCollection(contractCollection)
    , missionEntities(missionEntities)
    , gameState(gameState)
    , tileGrid(tileGrid)
    , stroke(tilePointerEvents, [this](Coordinates hex) { Toggle(hex); })
{
}

bool BuildingFunction::IsBuildingComplete() const
{
    if (!currentBuild)
        return false;
    const Entities::Function& function = currentBuild->Function();
    const int tiles = currentBuild->Assigned().Count();
    // The test for more than 0 tiles matters for a contract of size 0, where the counts alone
    // would match.
    return tiles > 0 && (!function.HasContract() || tiles == function.TileSize());
}

void BuildingFunction::Start(ContractPtr contract)
{
    if (currentBuild)
        throw Platform::Error("A construction is already running.");

    const Entities::Function& function = Platform::Required(contract, "contract to build").Function();
    const bool isPlaced = buildCollection.Contains(contract);
    if (isPlaced && function.HasContract()) {
        // Tiles the build already has are not in `buildChanges`, so cancelling leaves them in
        // place.
        currentBuild = buildCollection.GetBuild(contract);
    } else {
        // A function without contract is loaded as a build for each tile, but edited as one.
        const HexSet tiles = isPlaced ? RemoveBuildsOf(function) : HexSet();
        currentBuild = std::make_shared<Build>(contract);
        buildCollection.Add(currentBuild);
        // Assigned without a record, so `Cancel` does not split them up again: three builds of one
        // tile stay one build of three.
        for (const Coordinates tile : tiles)
            currentBuild->Assign(tile);
    }
    currentBuild->SetIsBuilding(true);
    // Raised with a pointer of its own, which stays valid even if a listener ends the construction
    // and `currentBuild` is reset.
    StartEvent.Raise(BuildPtr(currentBuild));
}

/// Returns the tiles that they covered.
HexSet BuildingFunction::RemoveBuildsOf(const Entities::Function& function)
{
    HexSet tiles;
    // Goes through a copy, because `Remove` changes the collection during the loop.
    for (const BuildPtr& build : std::vector(buildCollection.Values())) {
        if (build->Function().Id() != function.Id())
            continue;
        for (const Coordinates tile : build->Assigned())
            tiles.Add(tile);
        buildCollection.Remove(build);
    }
    return tiles;
}

void BuildingFunction::End(EndType endType)
{
    // Keeps the build alive for the closing event, after `currentBuild` is reset and the
    // collection may have dropped it.
    const BuildPtr build = currentBuild;
    if (!build)
        throw Platform::Error("No construction is running.");

    switch (endType) {
    case EndType::Accept:
        Accept(build);
        break;
    case EndType::Cancel:
        Cancel(build);
        break;
    case EndType::Delete:
        Delete(build);
        break;
    default:
        throw Platform::Error("EndType not implemented");
    }
    // Not reached if a step above throws: a refused `Delete` leaves the construction running with
    // its changes. The state is cleared before the event, so a listener sees no construction and
    // can start the next.
    buildChanges.clear();
    currentBuild.reset();
    EndBuildingEvent.Raise(build, endType == EndType::Accept);
}

void BuildingFunction::Accept(const BuildPtr& build)
{
    // Completeness is not tested here; whoever ends the construction has to ask first.
    if (!build->Function().HasContract() || IsInEditor())
        return;
    // The lock keeps it from producing before the next round.
    build->SetLock(true);
    build->SetIsBuilding(false);
}

void BuildingFunction::Cancel(const BuildPtr& build)
{
    // Newest first, because a hex can occur more than once. If X was added and then removed,
    // undoing assigns X and then removes it, as before the start. The other way round, X would
    // stay assigned.
    while (!buildChanges.empty()) {
        const BuildChange change = buildChanges.back();
        buildChanges.pop_back();
        if (change.Type == BuildChange::ChangeType::Remove)
            build->Assign(change.Coordinate);
        else
            build->RemoveFromAssigned(change.Coordinate);
        ChangeEvent.Raise(change.Coordinate);
    }
    // This is the case for a new build that took over no tiles.
    if (build->Assigned().empty())
        buildCollection.Remove(build);
}

void BuildingFunction::Delete(const BuildPtr& build)
{
    if (!IsInEditor())
        throw Platform::Error("Not allowed to call delete in game");

    buildCollection.Remove(build);
    if (!build->Function().HasContract()) {
        // There is no contract to remove here. Instead, the mission's function is replaced by a
        // copy that has the contract type `Multiple`.
        Entities::FunctionFields fields = build->Function().Fields();
        fields.contractType = Entities::ContractTypes::Multiple;
        missionEntities.ReplaceEntity(Entities::Function(fields));
    } else if (contractCollection.Values().Contains(build->Contract())) {
        contractCollection.Remove(build->Contract());
    }
}

bool BuildingFunction::CanBuildAtCoordinate(Coordinates coordinates) const
{
    if (!currentBuild || buildCollection.HasFunction(coordinates))
        return false;
    const Entities::Function& function = currentBuild->Function();
    // Only functions under contract are bound to the grid.
    if (function.HasContract() && !tileGrid.Coordinates().Contains(coordinates))
        return false;

    const HexSet& tiles = currentBuild->Assigned();
    // A function with a contract of no size cannot be built, so not even its first tile goes down.
    if (function.HasContract() && tiles.Count() >= function.TileSize())
        return false;
    if (tiles.empty())
        return SuitsAsFirstTile(coordinates);
    // Each further tile under contract has to touch an earlier one, which keeps the build in one
    // piece. Without contract, tiles may lie scattered.
    return !function.HasContract() || !NeighborsAmong(tiles, coordinates).empty();
}

/// One of the required neighbours will do here; the others can be reached with the tiles that follow.
bool BuildingFunction::SuitsAsFirstTile(Coordinates hex) const
{
    const auto& required = currentBuild->Function().Fields().requiredNeighbors;
    const auto isRequired = [&](const BuildPtr& build) {
        // Groups are compared by address, so an equal copy of a group would not match.
        return std::ranges::any_of(
            required, [&](const auto& group) { return &group->Entity() == &build->Function().Group(); });
    };
    const auto holdsRequiredGroup = [&](Coordinates neighbor) {
        return std::ranges::any_of(buildCollection.BuildsOn(neighbor), isRequired);
    };
    return required.empty() || std::ranges::any_of(Coordinates::Neighbors(hex), holdsRequiredGroup);
}

bool BuildingFunction::CanRemoveAtCoordinate(Coordinates coordinateToRemove) const
{
    if (!currentBuild || buildCollection.FindBuild(coordinateToRemove) != currentBuild)
        return false;
    return !currentBuild->Function().HasContract()
        || StaysConnectedWithout(currentBuild->Assigned(), coordinateToRemove);
}

void BuildingFunction::AddCoordinatesToBuild(Coordinates coordinateToAdd)
{
    if (!CanBuildAtCoordinate(coordinateToAdd))
        return;
    currentBuild->Assign(coordinateToAdd);
    buildChanges.push_back({BuildChange::ChangeType::Add, coordinateToAdd});
    ChangeEvent.Raise(coordinateToAdd);
}

void BuildingFunction::RemoveCoordinatesFromBuild(Coordinates coordinateToRemove)
{
    if (!CanRemoveAtCoordinate(coordinateToRemove))
        return;
    currentBuild->RemoveFromAssigned(coordinateToRemove);
    buildChanges.push_back({BuildChange::ChangeType::Remove, coordinateToRemove});
    ChangeEvent.Raise(coordinateToRemove);
}

void BuildingFunction::Toggle(Coordinates hex)
{
    // True for the hex of another build as well. Removal then refuses it, so a stroke across other
    // builds leaves them alone.
    if (buildCollection.HasFunction(hex))
        RemoveCoordinatesFromBuild(hex);
    else
        AddCoordinatesToBuild(hex);
}

} // namespace Game::Model

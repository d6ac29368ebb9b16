/*
 * Keeps the builds in a list, with an index that answers which builds cover a hex, hold a contract
 * or place a function. Add, Remove and Replace change the list, drop the index and then raise
 * their event, so a listener that asks a question gets its answer from the new list. Forward
 * subscribes to the events of a build, to raise them again here and to drop the index when its
 * tiles change. The index holds positions in the list, so it must never outlive a change of order.
 */
#include "mission_data/board/BuildCollection.h"

#include "mission_data/board/ContractPool.h"

namespace Game::Model::States::Function {

using Entities::Cell;

BuildCollection::BuildCollection(std::vector<BuildPtr> values)
    : values(std::move(values))
{
}

BuildCollection::BuildCollection(const BuildCollection& oldBuildCollection, ReadOnlyHashSet<ContractPtr> contracts,
    const std::vector<Cell<Entities::Function>>& functions)
{
    ContractPool<Contract, Entities::EntityWrapper<Entities::Function>> pool(contracts, functions);
    const auto initializeBuild = [&](const Build& old, const Platform::OrderedSet<Coordinates>& tiles) {
        if (!tiles.empty())
            values.push_back(std::make_shared<Build>(pool.Take(old.Function().Id()), tiles));
    };

    TileAllowance allowance;
    for (const BuildPtr& entry : oldBuildCollection.values) {
        const Build& old = Platform::Required(entry, "build in the list of builds");
        // Counted before the tiles are copied, so a list over the limit throws without making the
        // copy that crosses it.
        allowance.Spend(old.Assigned().size());
        if (old.Function().HasContract()) {
            initializeBuild(old, old.Assigned());
        } else {
            // Each tile takes a contract of its own from the pool: an old build on three tiles
            // becomes three builds with three different contracts.
            for (const Coordinates tile : old.Assigned())
                initializeBuild(old, {tile});
        }
    }
}

void BuildCollection::Add(BuildPtr build)
{
    // Membership is told by address through `forwarders`. A null build passes here, since null is
    // never a key, and fails at the next step, before the list has changed.
    if (forwarders.contains(build.get()))
        throw Platform::Error("Build already in collection");
    Forward(Platform::Required(build, "build"));
    values.push_back(build);
    index.reset();
    AddEvent.Raise(build);
}

void BuildCollection::Remove(BuildPtr build)
{
    // This also stops a null build before it is dereferenced below.
    if (!forwarders.contains(build.get()))
        throw Platform::Error("Build NOT in collection");
    // Walks a copy, because taking a tile away changes the set of the build. The subscriptions
    // still stand at this point, so what the build raises for each tile reaches the listeners of
    // the collection.
    for (const Coordinates tile : std::vector(build->Assigned().begin(), build->Assigned().end()))
        build->RemoveFromAssigned(tile);
    std::erase(values, build);
    forwarders.erase(build.get());
    index.reset();
    RemoveEvent.Raise(build);
}

void BuildCollection::Replace(std::vector<BuildPtr> builds)
{
    // The keys are bare addresses of builds that may die with the old list, so they go before it
    // does.
    forwarders.clear();
    values = std::move(builds);
    index.reset();
    for (const BuildPtr& build : values)
        Forward(Platform::Required(build, "build"));
    ReplaceEvent.Raise();
}

void BuildCollection::Forward(Build& build)
{
    // The handlers keep references to the events of this collection, and one keeps `this`, so the
    // collection must stay where it is; its move constructor is deleted.
    const auto to = [](auto& event) { return [&event](const auto&... arguments) { event.Raise(arguments...); }; };
    Platform::EventHandles& handles = forwarders[&build];
    // `buildsOn` is made from the tiles, so a change made directly on a build must drop the index
    // just as a change of the list does.
    handles += build.tilesChanged.Subscribe([this] { index.reset(); });
    handles += build.CoordinateAssignedEvent.Subscribe(to(CoordinateAssignedEvent));
    handles += build.CoordinateRemovedFromAssignedEvent.Subscribe(to(CoordinateRemovedFromAssignedEvent));
    handles += build.UnlockOrLockEvent.Subscribe(to(BuildingLockOrUnlockEvent));
    handles += build.BuildingChangeEvent.Subscribe(to(BuildingChangeEvent));
}

// The reference is good only until the next change, since a reset destroys what it refers to.
const BuildCollection::Index& BuildCollection::Indexed() const
{
    if (!index) {
        index.emplace();
        for (int position = 0; position < std::ssize(values); ++position) {
            const Build& build = *values[position];
            for (const Coordinates tile : build.Assigned())
                index->buildsOn[tile].push_back(position);
            // An entry already there is kept: if the builds at 0 and 2 hold the same contract, the
            // answer is 0.
            index->firstBuildOf.try_emplace(build.Contract().get(), position);
            index->placedFunctions.TryAdd(build.Contract()->FunctionWrapper().get(), position);
        }
    }
    return *index;
}

bool BuildCollection::Contains(const Entities::Function& function) const
{
    return FindBuild(function) != nullptr;
}

bool BuildCollection::Contains(const Entities::Group& group) const
{
    return std::ranges::any_of(Indexed().placedFunctions.Keys(),
        [&](const auto* function) { return function->Entity().Group().Id() == group.Id(); });
}

bool BuildCollection::Contains(const ContractPtr& contract) const
{
    return Indexed().firstBuildOf.contains(contract.get());
}

BuildPtr BuildCollection::GetBuild(const Entities::Function& function) const
{
    // FindBuild gives a pointer to an element of `values`, or null. The return copies the shared
    // pointer, so the caller does not depend on the list.
    return Platform::Required(FindBuild(function), "build of a function");
}

BuildPtr BuildCollection::GetBuild(const ContractPtr& contract) const
{
    if (!Contains(contract))
        throw Platform::Error("No build holds the contract.");
    return values[Indexed().firstBuildOf.at(contract.get())];
}

BuildPtr BuildCollection::GetBuild(Coordinates coordinate) const
{
    if (BuildPtr build = FindBuild(coordinate))
        return build;
    throw Platform::Error("No build covers " + coordinate.ToString() + ".");
}

BuildPtr BuildCollection::FindBuild(Coordinates coordinate) const
{
    const auto& buildsOn = Indexed().buildsOn;
    const auto found = buildsOn.find(coordinate);
    // Positions were added in list order, so for a hex with 1 and 4 the front is 1. A hex becomes
    // a key only together with its first position, so the front exists.
    return found == buildsOn.end() ? nullptr : values[found->second.front()];
}

std::vector<BuildPtr> BuildCollection::BuildsOn(Coordinates coordinate) const
{
    std::vector<BuildPtr> builds;
    const auto& buildsOn = Indexed().buildsOn;
    if (const auto found = buildsOn.find(coordinate); found != buildsOn.end()) {
        for (const int position : found->second)
            builds.push_back(values[position]);
    }
    return builds;
}

const BuildPtr* BuildCollection::FindBuild(const Entities::Function& function) const
{
    // Compares ids and not addresses, so a different object with the same id finds the build too.
    for (const auto& [placed, position] : Indexed().placedFunctions) {
        if (placed->Id() == function.Id())
            return &values[position];
    }
    return nullptr;
}

bool BuildCollection::IsLocked(Coordinates coordinates) const
{
    const BuildPtr build = FindBuild(coordinates);
    return build && build->IsLocked();
}

std::vector<Coordinates> BuildCollection::GetTilesOfGroup(const Entities::Group& functionGroup) const
{
    std::vector<Coordinates> tiles;
    // A hex that two builds of the group share is listed twice, and GetTotalTilesOfGroup counts it
    // twice.
    for (const BuildPtr& build : values) {
        if (build->Function().Group().Id() == functionGroup.Id())
            tiles.insert(tiles.end(), build->Assigned().begin(), build->Assigned().end());
    }
    return tiles;
}

float BuildCollection::GetTotalTilesOfGroup(const Entities::Group& functionGroup) const
{
    return static_cast<float>(GetTilesOfGroup(functionGroup).size());
}

} // namespace Game::Model::States::Function

// The members of `BuildCollection` that decide where and when a build works.

#include "mission_data/board/BuildCollection.h"

namespace Game::Model::States::Function {
namespace {

constexpr double PreferredNeighborsFactor = 1.1;

} // namespace

std::vector<BuildPtr> BuildCollection::GetNeighbors(const Build& build) const
{
    // Looks at the six hexes round each tile and collects the positions of the builds there. Hexes
    // of the build itself are skipped, or a build with two tiles side by side would be its own
    // neighbour.
    const auto& buildsOn = Indexed().buildsOn;
    std::vector<int> positions;
    for (const Coordinates tile : build.Assigned()) {
        for (const Coordinates hex : Coordinates::Neighbors(tile)) {
            const auto found = buildsOn.find(hex);
            if (found != buildsOn.end() && !build.ContainsInAssigned(hex))
                positions.insert(positions.end(), found->second.begin(), found->second.end());
        }
    }
    // A build that touches along several edges was collected several times. `unique` drops only
    // equal values that stand together, so the sort must come first: 4, 1, 4 becomes 1, 4, 4 and
    // then 1, 4. It also gives the list order.
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

    std::vector<BuildPtr> neighbors;
    neighbors.reserve(positions.size());
    for (const int position : positions)
        neighbors.push_back(values[position]);
    return neighbors;
}

bool BuildCollection::IsNeighbors(const Build& buildA, const Build& buildB)
{
    // Reaches further than GetNeighbors, as one hex may lie between the builds: tiles 0,0 and 2,0
    // count through 1,0. Tiles that touch count as well, since they share two neighbours.
    const auto liesNextToB = [&](Coordinates hex) {
        return std::ranges::any_of(
            Coordinates::Neighbors(hex), [&](Coordinates tile) { return buildB.ContainsInAssigned(tile); });
    };
    return std::ranges::any_of(buildA.Assigned(),
        [&](Coordinates tile) { return std::ranges::any_of(Coordinates::Neighbors(tile), liesNextToB); });
}

bool BuildCollection::HasRequiredNeighbors(const Build& build) const
{
    const auto& required = build.Function().Fields().requiredNeighbors;
    return required.empty() || TouchesAll(build, required);
}

bool BuildCollection::HasPreferedNeighbors(const Build& build) const
{
    const auto& preferred = build.Function().Fields().preferredNeighbors;
    return !preferred.empty() && TouchesAll(build, preferred);
}

bool BuildCollection::TouchesAll(const Build& build, const std::vector<Entities::Cell<Entities::Group>>& groups) const
{
    const std::vector<BuildPtr> neighbors = GetNeighbors(build);
    return std::ranges::all_of(groups, [&](const auto& group) {
        // Groups are compared by address, so both sides must refer to the same entity, not to a
        // copy with an equal id. One neighbour is enough for a group that is listed twice.
        return std::ranges::any_of(
            neighbors, [&](const BuildPtr& neighbor) { return &neighbor->Function().Group() == &group->Entity(); });
    });
}

bool BuildCollection::IsFunctionUnlocked(const Entities::Function& function, bool shouldCheckContract) const
{
    const auto stands = [this](const auto& group) { return Contains(group->Entity()); };
    if (!std::ranges::all_of(function.Fields().requiredFunctions, stands))
        return false;
    // Asks only that these groups stand somewhere on the board; whether they touch the build is
    // for HasRequiredNeighbors to tell.
    if (!std::ranges::all_of(function.Fields().requiredNeighbors, stands))
        return false;
    return !(shouldCheckContract && function.ContractType() == Entities::ContractTypes::Once && Contains(function));
}

// Both passes walk a copy, since a listener may change the list.

void BuildCollection::LockBuilds()
{
    for (const BuildPtr& build : std::vector(values)) {
        // A locked build still counts as standing, so a lock set here does not by itself change
        // the answer for the builds after it.
        if (!IsFunctionUnlocked(build->Function(), false))
            build->SetLock(true);
    }
}

void BuildCollection::UnlockOrLockBuilds()
{
    // The contract check stays off because the build itself already stands: with it, a function
    // that may stand only once would find its own build and be locked.
    for (const BuildPtr& build : std::vector(values))
        build->SetLock(!HasRequiredNeighbors(*build) || !IsFunctionUnlocked(build->Function(), false));
}

double BuildCollection::GetMaxCapacityOnInactiveBuilds(const Entities::Unit& unit) const
{
    double sum = 0;
    for (const BuildPtr& build : values) {
        if (!build->IsLocked())
            continue;
        for (const Entities::UnitAmount& input : build->Function().UnitInputs()) {
            // If two locked builds take 10 and 20 of the unit and only the first has its preferred
            // neighbours, the sum is 11 + 20 = 31.
            if (input.Unit().Id() == unit.Id())
                sum +=
                    static_cast<double>(input.Amount()) * (HasPreferedNeighbors(*build) ? PreferredNeighborsFactor : 1);
        }
    }
    return sum;
}

} // namespace Game::Model::States::Function

/*
 * Turns a mission in the 2.0.0 schema into the container of the current one. An `EntityLifter`
 * goes through the old entities one class at a time and gathers new cells for them. References are
 * remade by looking up the id of the old target among the cells gathered so far. Contracts and
 * builds come last, as they are tied to the lifted functions.
 */
#include "mission_data/legacy/LiftToCurrent.h"

#include "mission_data/legacy/Lifting.h"

namespace Game::Model::Legacy {
namespace {

using From = Entities::v2_0_0::Schema;

/// Whatever an entity refers to must have been lifted before it.
class EntityLifter {
public:
    // `T` picks the overload of `Lift` at compile time, so a further entity class needs an
    // overload of its own before it can be lifted here.
    template <class T>
    void LiftAll(const From::WrapperCollection& old)
    {
        for (const auto& entity : old.GetEntitiesOfType<T>())
            cells.Add(Lift(*entity));
    }

    Entities::NewCells<Entities::WrapperMap, Entities::EntityWrapper> cells;

private:
    // The revenue target is derived as ten times the start budget. The factor is 64 bits wide so
    // that the product is not computed in `int`: a budget of 300,000,000 gives 3,000,000,000,
    // which a 32-bit `int` cannot hold.
    static Entities::Map Lift(const From::Map& map)
    {
        return Entities::Map({
            .id = map.id,
            .size = map.size,
            .amountDays = map.amountDays,
            .startBudget = map.startBudget,
            .revenueTarget = std::int64_t(10) * map.startBudget,
            .hasMasterplan = map.hasMasterplan,
        });
    }

    // The name also serves as the prefix, while `maxOutput` and `isInTopFive` get the same fixed
    // value for each unit.
    static Entities::Unit Lift(const From::Unit& unit)
    {
        return Entities::Unit({
            .id = unit.id,
            .name = unit.name,
            .prefix = unit.name,
            .suffix = "",
            .profitPerUnit = unit.ProfitPerUnit(),
            .fontAwesomeIcon = unit.fontAwesomeIcon,
            .hasImpactOnEnvironment = unit.hasImpactOnEnvironment,
            .maxOutput = 1,
            .amount = {unit.Amount().begin(), unit.Amount().end()},
            .isInTopFive = true,
        });
    }

    static Entities::Group Lift(const From::Group& group)
    {
        return Entities::Group({group.id, group.name, group.fontAwesomeIcon, group.color, group.isPartOfMasterPlan});
    }

    // Not static, since it needs the units in `cells`. An incident without a unit fails here,
    // because following an empty `Ref` throws.
    Entities::Incident Lift(const From::Incident& incident)
    {
        const auto unit = cells.Of<Entities::Unit>().Get(incident.unit->id);
        return Entities::Incident({incident.id, incident.round, unit, incident.description, incident.demandIncident});
    }

    Entities::ProductionProcess Lift(const From::ProductionProcess& process)
    {
        return Entities::ProductionProcess({
            .id = process.id,
            .name = process.name,
            .unitInputs = Lift(process.UnitInputDict()),
            .unitOutputs = Lift(process.UnitOutputDict()),
        });
    }

    Entities::Function Lift(const From::Function& function)
    {
        // The process is optional and the group is not. `HasEntity()` has to be asked first, as
        // `process->id` would throw on an empty reference.
        const auto& process = function.productionProcess;
        return Entities::Function({
            .id = function.id,
            .name = function.name,
            .description = function.description,
            .tileSize = function.tileSize,
            .color = function.color,
            .fontAwesomeIcon = function.fontAwesomeIcon,
            .group = cells.Of<Entities::Group>().Get(function.group->id),
            .contractType = function.contractType,
            .productionProcess =
                process.HasEntity() ? cells.Of<Entities::ProductionProcess>().Find(process->id) : nullptr,
            .capacityOfProductionProcess = static_cast<double>(function.capacityOfProductionProcess),
            .preparationCost = function.preparationCost,
            .costToRemove = function.costToRemove,
            .rentPerRound = function.rentPerRound,
            .requiredFunctions = GroupsOf(function.requiredFunctions),
            .preferredNeighbors = GroupsOf(function.preferredNeighbors),
            .requiredNeighbors = GroupsOf(function.requiredNeighbors),
        });
    }

    std::vector<Entities::UnitAmount> Lift(const Entities::v2_0_0::UnitAmounts& amounts)
    {
        std::vector<Entities::UnitAmount> lifted;
        for (const auto& [unit, amount] : amounts)
            lifted.emplace_back(cells.Of<Entities::Unit>().Get(unit->id), amount);
        return lifted;
    }

    /// A rule that named functions now names their groups.
    std::vector<Entities::Cell<Entities::Group>> GroupsOf(const Refs<From, From::Function>& functions)
    {
        // Reads the group from the old function, so a rule may name functions that are lifted
        // later, or the very function that holds it. For two functions that are both in group G,
        // the selector gives the id of G each time.
        return cells.Of<Entities::Group>().Select(Required(functions, "list of functions in a rule"),
            [](const auto& function) { return function->group->id; });
    }
};

} // namespace

DataSerializeHelper::SerializeContainer LiftToCurrent(const From::SerializeContainer& old)
{
    EntityLifter lifter;
    // Units must precede incidents and processes, and groups and processes must precede functions.
    // Maps refer to nothing.
    lifter.LiftAll<From::Map>(old.Entities());
    lifter.LiftAll<From::Unit>(old.Entities());
    lifter.LiftAll<From::Group>(old.Entities());
    lifter.LiftAll<From::Incident>(old.Entities());
    lifter.LiftAll<From::ProductionProcess>(old.Entities());
    lifter.LiftAll<From::Function>(old.Entities());

    // Needs the function cells to be complete. With two contracts and two builds of one function,
    // the first build takes the first contract and the second build the other.
    const LiftedStates<States::Function::Contract, States::Function::Build> states(
        old, lifter.cells.Of<Entities::Function>());
    return {std::make_shared<Entities::WrapperCollection>(old.Entities().id, lifter.cells.Wrappers()),
        std::make_shared<States::Function::BuildCollection>(states.builds),
        States::Function::ContractCollection::Carrying(states.contracts)};
}

} // namespace Game::Model::Legacy

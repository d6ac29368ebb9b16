#include "mission_data/legacy/LiftToCurrent.h"

#include "mission_data/legacy/Lifting.h"

namespace Game::Model::Legacy {
namespace {

using From = Entities::v2_0_0::Schema;

/// Whatever an entity refers to must have been lifted before it.
class EntityLifter {
public:
    template <class T>
    void LiftAll(const From::WrapperCollection& old)
    {
        for (const auto& entity : old.GetEntitiesOfType<T>())
            cells.Add(Lift(*entity));
    }

    Entities::NewCells<Entities::WrapperMap, Entities::EntityWrapper> cells;

private:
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

    static Entities::Unit Lift(const From::Unit& unit)
    {
        const auto& amount = Required(unit.amount, "\"amount\" in a unit");
        return Entities::Unit({
            .id = unit.id,
            .name = unit.name,
            .prefix = unit.name,
            .suffix = "",
            .profitPerUnit = unit.porfitPerUnit,
            .fontAwesomeIcon = unit.fontAwesomeIcon,
            .hasImpactOnEnvironment = unit.hasImpactOnEnvironment,
            .maxOutput = 1,
            .amount = {amount.begin(), amount.end()},
            .isInTopFive = true,
        });
    }

    static Entities::Group Lift(const From::Group& group)
    {
        return Entities::Group({group.id, group.name, group.fontAwesomeIcon, group.color, group.isPartOfMasterPlan});
    }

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
            .unitInputs = Paired(process.unitInputs, process.unitInputAmounts),
            .unitOutputs = Paired(process.unitOutputs, process.unitOutputAmounts),
        });
    }

    Entities::Function Lift(const From::Function& function)
    {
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

    /// As far as the shorter list reaches.
    std::vector<Entities::UnitAmount> Paired(
        const Refs<From, From::Unit>& unitList, const std::optional<Platform::Array<int>>& amountList)
    {
        const auto& amounts = Required(amountList, "amounts in a production process");
        std::vector<Entities::UnitAmount> pairs;
        Platform::OrderedSet<const From::Unit*> seen;
        for (const auto& reference : Required(unitList, "units in a production process")) {
            const From::Unit& unit = *reference;
            if (pairs.size() == amounts.size())
                continue;
            if (!seen.Add(&unit))
                throw Platform::Error("A production process names a unit twice.");
            pairs.emplace_back(cells.Of<Entities::Unit>().Get(unit.id), amounts[pairs.size()]);
        }
        return pairs;
    }

    /// A rule that named functions now names their groups.
    std::vector<Entities::Cell<Entities::Group>> GroupsOf(const Refs<From, From::Function>& functions)
    {
        return cells.Of<Entities::Group>().Select(Required(functions, "list of functions in a rule"),
            [](const auto& function) { return function->group->id; });
    }
};

} // namespace

DataSerializeHelper::SerializeContainer LiftToCurrent(const From::SerializeContainer& old)
{
    EntityLifter lifter;
    lifter.LiftAll<From::Map>(old.Entities());
    lifter.LiftAll<From::Unit>(old.Entities());
    lifter.LiftAll<From::Group>(old.Entities());
    lifter.LiftAll<From::Incident>(old.Entities());
    lifter.LiftAll<From::ProductionProcess>(old.Entities());
    lifter.LiftAll<From::Function>(old.Entities());

    const LiftedStates<States::Function::Contract, States::Function::Build> states(
        old, lifter.cells.Of<Entities::Function>());
    return {std::make_shared<Entities::WrapperCollection>(old.Entities().id, lifter.cells.Wrappers()),
        std::make_shared<States::Function::BuildCollection>(states.builds),
        States::Function::ContractCollection::Carrying(states.contracts)};
}

} // namespace Game::Model::Legacy

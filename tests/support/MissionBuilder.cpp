/*
 * Gathers the entities, contracts and builds of a mission and packs them into a container for
 * saving or installing. The constructor adds the map before anything else, and the public methods
 * for entities all go through one template that gives out ids and makes the cells.
 */
#include "support/MissionBuilder.h"

#include "mission_data/entities/CellIndex.h"

#include <ostream>

using namespace Game::Model::Entities;
using namespace Game::Model::States::Function;

namespace Testing {

Guid NumberedId(int number)
{
    return Guid(QString::asprintf("00000000-0000-0000-0000-%012d", number));
}

template <class T, class Fields>
Cell<T> MissionBuilder::Add(Fields fields)
{
    // The number follows from the count of entities so far: the map gets 1 and the next entity 2.
    // An entity with its own id still uses up a number, so such an id should not equal one given
    // out later.
    if (fields.id.isNull())
        fields.id = NumberedId(wrappers.Count() + 1);
    const Cell<T> cell = MakeCell(T(std::move(fields)));
    AddCell(wrappers, cell);
    return cell;
}

MissionBuilder::MissionBuilder(MapFields map)
{
    Add<Map>(map);
}

Cell<Unit> MissionBuilder::AddUnit(UnitFields fields)
{
    return Add<Unit>(std::move(fields));
}

Cell<Group> MissionBuilder::AddGroup(GroupFields fields)
{
    return Add<Group>(std::move(fields));
}

Cell<ProductionProcess> MissionBuilder::AddProcess(ProductionProcessFields fields)
{
    return Add<ProductionProcess>(std::move(fields));
}

Cell<Function> MissionBuilder::AddFunction(FunctionFields fields)
{
    return Add<Function>(std::move(fields));
}

Cell<Incident> MissionBuilder::AddIncident(IncidentFields fields)
{
    return Add<Incident>(std::move(fields));
}

ContractPtr MissionBuilder::AddContract(const Cell<Function>& function)
{
    return contracts.emplace_back(std::make_shared<Contract>(function));
}

BuildPtr MissionBuilder::AddBuild(const Cell<Function>& function, Platform::OrderedSet<Coordinates> tiles)
{
    const ContractPtr contract =
        function->Entity().HasContract() ? AddContract(function) : std::make_shared<Contract>(function);
    return builds.emplace_back(std::make_shared<Build>(contract, std::move(tiles)));
}

Game::Model::DataSerializeHelper::SerializeContainer MissionBuilder::Container() const
{
    // Each call makes new collections, but the cells, builds and contracts in them are the shared
    // objects that the caller also holds.
    return {std::make_shared<WrapperCollection>(NumberedId(0), wrappers), std::make_shared<BuildCollection>(builds),
        ContractCollection::Carrying(contracts)};
}

} // namespace Testing

// GoogleTest finds this by the namespace of its argument, so it has to stand beside Coordinates.
// Failed comparisons then show a hex as readable text.
void Game::Model::HexagonalGrid::PrintTo(Coordinates hex, std::ostream* out)
{
    *out << hex.ToString().toStdString();
}

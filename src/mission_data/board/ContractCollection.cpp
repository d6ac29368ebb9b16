/*
 * Keeps the contracts in an ordered set and raises events when they change. New makes a contract
 * with the factory of the scene, and OpenContracts asks the builds of the scene which contracts
 * they hold. These two therefore fail in a collection that only carries contracts, while the other
 * methods work without a scene.
 */
#include "mission_data/board/ContractCollection.h"

#include "mission_data/MissionEntities.h"
#include "mission_data/board/BuildCollection.h"
#include "mission_data/entities/CellIndex.h"

namespace Game::Model::States::Function {

ContractCollection::ContractCollection(
    Contract::Factory& contractFactory, MissionEntities& missionEntities, BuildCollection& buildCollection)
    : scene(Scene{contractFactory, missionEntities, buildCollection})
{
}

ContractCollection::ContractCollection(
    const ContractCollection& oldContractCollection, const std::vector<Entities::Cell<Entities::Function>>& functions)
{
    const Entities::CellIndex cells(functions);
    for (const ContractPtr& old : oldContractCollection.values) {
        // Only the id is taken from the old function; the new contract stands on the given cell
        // with that id.
        const Guid functionId = Platform::Required(old, "contract in the list of contracts").Function().Id();
        values.Add(std::make_shared<Contract>(cells.Get(functionId)));
    }
}

std::shared_ptr<ContractCollection> ContractCollection::Carrying(const std::vector<ContractPtr>& contracts)
{
    // `make_shared` could not reach the private constructor.
    const std::shared_ptr<ContractCollection> collection(new ContractCollection());
    collection->Replace(contracts);
    return collection;
}

std::vector<ContractPtr> ContractCollection::OpenContracts() const
{
    const BuildCollection& builds = OwnScene().buildCollection;
    std::vector<ContractPtr> open;
    for (const ContractPtr& contract : values) {
        if (!builds.Contains(contract))
            open.push_back(contract);
    }
    return open;
}

bool ContractCollection::Contains(const Entities::Function& function) const
{
    return std::ranges::any_of(
        values, [&](const ContractPtr& contract) { return contract->Function().Id() == function.Id(); });
}

ContractPtr ContractCollection::New(const Entities::Function& function)
{
    const ContractPtr contract =
        OwnScene().contractFactory.Create(OwnScene().missionEntities.GetEntityWrapper(function));
    // Added before the events, so that listeners already find it in the collection.
    values.Add(contract);
    AddContractEvent.Raise(contract);
    ContractsChangedEvent.Raise();
    return contract;
}

void ContractCollection::Remove(ContractPtr contract)
{
    // The parameter is a pointer of its own, so the contract is still alive for the listeners
    // after its entry is gone.
    values.Remove(contract);
    RemoveContractEvent.Raise(contract);
    ContractsChangedEvent.Raise();
}

void ContractCollection::Replace(const std::vector<ContractPtr>& contracts)
{
    values.Clear();
    for (const ContractPtr& contract : contracts)
        values.Add(contract);
    // Listeners for single additions and removals hear nothing of a replacement.
    ContractsChangedEvent.Raise();
}

} // namespace Game::Model::States::Function

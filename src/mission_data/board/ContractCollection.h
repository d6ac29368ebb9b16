#pragma once

#include "mission_data/board/Build.h"

namespace Game::Model {
class MissionEntities;
}

namespace Game::Model::States::Function {

class BuildCollection;

/// The contracts of a mission, in the order in which they were added. One that no build holds is open.
class ContractCollection {
public:
    /// The collection of a scene. Those made in the other two ways only carry the contracts of a file.
    ContractCollection(
        Contract::Factory& contractFactory, MissionEntities& missionEntities, BuildCollection& buildCollection);
    /// A new contract for each of the old collection, on the given function cells.
    ContractCollection(const ContractCollection& oldContractCollection,
        const std::vector<Entities::Cell<Entities::Function>>& functions);
    static std::shared_ptr<ContractCollection> Carrying(const std::vector<ContractPtr>& contracts);

    Platform::Event<const ContractPtr&> AddContractEvent;
    Platform::Event<const ContractPtr&> RemoveContractEvent;
    Platform::Event<> ContractsChangedEvent;

    ReadOnlyHashSet<ContractPtr> Values() const { return values; }
    std::vector<ContractPtr> OpenContracts() const;
    bool Contains(const Entities::Function& function) const;

    ContractPtr New(const Entities::Function& function);
    /// Leaves alone the build that holds the contract. The events are raised also for a contract that is not here.
    void Remove(ContractPtr contract);
    void Replace(const std::vector<ContractPtr>& contracts);

    static void Describe(Platform::Record<ContractCollection>& record);

private:
    struct Scene {
        Contract::Factory& contractFactory;
        MissionEntities& missionEntities;
        BuildCollection& buildCollection;
    };

    /// Private, or the container would take it for the scene's.
    ContractCollection() = default;

    const Scene& OwnScene() const { return Platform::Required(scene, "scene of a contract collection"); }

    Platform::OrderedSet<ContractPtr> values;
    std::optional<Scene> scene;
};

} // namespace Game::Model::States::Function

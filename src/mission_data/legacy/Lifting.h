#pragma once

#include "mission_data/board/ContractPool.h"
#include "mission_data/legacy/Records.h"

// What all lifts share. A lift makes new records only, and makes every reference anew by the id of its entity.

namespace Game::Model::Legacy {

/// Two lifts widen the map by a ring of hexes.
inline int OneLarger(int mapSize)
{
    if (mapSize == std::numeric_limits<int>::max())
        throw Platform::Error("The size of the map is out of range.");
    return mapSize + 1;
}

/// The contracts of a lifted mission, and its builds, each on the first contract of its function that is still free.
template <class TContract, class TBuild>
struct LiftedStates {
    template <class From, class TFunctionCell>
    LiftedStates(const Root<From>& old, const Entities::CellIndex<TFunctionCell>& functions)
    {
        for (const auto& contract : ValuesOf(old.contractCollection, "contractCollection")) {
            const Guid functionId = Required(contract, "contract in the list of contracts").Function().id;
            contracts.push_back(std::make_shared<TContract>(functions.Get(functionId)));
        }

        States::Function::ContractPool<TContract, TFunctionCell> pool(contracts, functions.Cells());
        States::Function::TileAllowance allowance;
        for (const auto& entry : ValuesOf(old.buildCollection, "buildCollection")) {
            const Build<From>& build = Required(entry, "build in the list of builds");
            const Tiles& tiles = Required(build.assigned, "\"assigned\" in a build");
            allowance.Spend(tiles.size());
            builds.push_back(std::make_shared<TBuild>(pool.Take(build.Function().id), tiles));
        }
    }

    std::vector<std::shared_ptr<TContract>> contracts;
    std::vector<std::shared_ptr<TBuild>> builds;
};

/// The base of a lift from one older schema to the next.
template <class From, class To>
class Lifter {
protected:
    explicit Lifter(const typename From::SerializeContainer& old)
        : old(old)
    {
    }

    template <class T>
    auto Old() const
    {
        return old.Entities().template GetEntitiesOfType<T>();
    }

    /// A `T` with what the old entity has of their common base.
    template <class T, class Base = Entity>
    static T StartFrom(const std::type_identity_t<Base>& entity)
    {
        T lifted;
        static_cast<Base&>(lifted) = entity;
        return lifted;
    }

    /// Makes a reference that must have a target.
    template <class T, class TOld>
    void Link(Ref<To, T>& lifted, const Ref<From, TOld>& reference)
    {
        lifted = cells.template Of<T>().Get(reference->id);
    }

    typename To::Incident StartIncident(const typename From::Incident& incident)
    {
        auto lifted = StartFrom<typename To::Incident>(incident);
        lifted.round = incident.round;
        lifted.description = incident.description;
        Link(lifted.unit, incident.unit);
        return lifted;
    }

    /// For the lifts in which an incident stays as it was.
    typename To::Incident CarryIncident(const typename From::Incident& incident)
    {
        auto lifted = StartIncident(incident);
        lifted.demandIncident = incident.demandIncident;
        lifted.capacityIncident = incident.capacityIncident;
        return lifted;
    }

    /// The root record of the lifted entities, with the contracts and the builds.
    typename To::SerializeContainer FinishRoot()
    {
        LiftedStates<Contract<To>, typename To::Build> states(old, cells.template Of<typename To::Function>());
        typename To::SerializeContainer root;
        root.wrapperCollection = {old.Entities().id, cells.Wrappers()};
        root.buildCollection.emplace().values = std::move(states.builds);
        auto& contracts = root.contractCollection.emplace().values.emplace();
        for (const auto& contract : states.contracts)
            contracts.Add(contract);
        return root;
    }

    template <class T>
    using NewCell = EntityWrapper<To, T>;

    const typename From::SerializeContainer& old;
    Entities::NewCells<typename WrapperCollection<To>::WrapperMap, NewCell> cells;
};

} // namespace Game::Model::Legacy

#pragma once

#include "framework/util/ReadOnlyCollections.h"
#include "mission_data/board/Coordinates.h"
#include "mission_data/entities/Entities.h"
#include "platform/Event.h"

namespace Game::Model::States::Function {

using HexagonalGrid::Coordinates;

/// An accepted offer to place one function. Two contracts of the same function are different contracts.
class Contract {
public:
    struct Factory {
        std::shared_ptr<Contract> Create(Entities::Cell<Entities::Function> functionWrapper) const
        {
            return std::make_shared<Contract>(std::move(functionWrapper));
        }
    };

    Contract() = default;
    explicit Contract(Entities::Cell<Entities::Function> functionWrapper)
        : functionWrapper(std::move(functionWrapper))
    {
    }

    const Entities::Cell<Entities::Function>& FunctionWrapper() const { return functionWrapper; }
    const Entities::Function& Function() const
    {
        return Platform::Required(functionWrapper, "function of a contract").Entity();
    }

    static void Describe(Platform::Record<Contract>& record);

private:
    Entities::Cell<Entities::Function> functionWrapper;
};

class Build;
using BuildPtr = std::shared_ptr<Build>;
using ContractPtr = std::shared_ptr<Contract>;

/// A function on the board: the contract that it realises and the hexes that it covers. Always held by a `BuildPtr`.
/// Every change raises its event, also when it leaves things as they were.
class Build : public std::enable_shared_from_this<Build> {
public:
    struct Factory {
        BuildPtr Create(ContractPtr contract) const { return std::make_shared<Build>(std::move(contract)); }
    };

    Build() = default;
    explicit Build(ContractPtr contract, Platform::OrderedSet<Coordinates> assigned = {})
        : contract(std::move(contract))
        , assigned(std::move(assigned))
    {
    }

    Platform::Event<const BuildPtr&, Coordinates> CoordinateAssignedEvent;
    Platform::Event<const BuildPtr&, Coordinates> CoordinateRemovedFromAssignedEvent;
    Platform::Event<const BuildPtr&> UnlockOrLockEvent;
    Platform::Event<const BuildPtr&> BuildingChangeEvent;

    const ContractPtr& Contract() const { return contract; }
    const Entities::Function& Function() const
    {
        return Platform::Required(contract, "contract of a build").Function();
    }

    ReadOnlyHashSet<Coordinates> Assigned() const { return assigned; }
    bool ContainsInAssigned(Coordinates coordinate) const { return assigned.Contains(coordinate); }
    void Assign(Coordinates coordinate);
    void RemoveFromAssigned(Coordinates coordinate);

    /// A locked build does not produce.
    bool IsLocked() const { return isLocked; }
    void SetLock(bool locked);

    /// Whether the construction tool is at work on it.
    bool IsBuilding() const { return isBuilding; }
    void SetIsBuilding(bool building);

    static void Describe(Platform::Record<Build>& record);

private:
    friend class BuildCollection;

    /// Raised before the public events, so that no listener finds the collection's index out of date.
    Platform::Event<> tilesChanged;
    bool isLocked = false;
    bool isBuilding = false;
    ContractPtr contract;
    Platform::OrderedSet<Coordinates> assigned;
};

} // namespace Game::Model::States::Function

#pragma once

#include "mission_data/board/Build.h"

namespace Game::Model::States::Function {

/// All builds of a mission and the rules between them. It raises the events of its builds again as its own.
/// Where several builds would answer a question, the first in the list does.
class BuildCollection {
public:
    BuildCollection() = default;
    /// Only carries the builds of a file: it forwards no events, and its builds must not change.
    explicit BuildCollection(std::vector<BuildPtr> values);
    /// Carries new builds like those of the old collection, on the given contracts and function cells. A build without
    /// tiles is dropped, and one of a function without contract becomes a build for each tile.
    BuildCollection(const BuildCollection& oldBuildCollection, ReadOnlyHashSet<ContractPtr> contracts,
        const std::vector<Entities::Cell<Entities::Function>>& functions);
    BuildCollection(BuildCollection&&) = delete;

    Platform::Event<> ReplaceEvent;
    Platform::Event<const BuildPtr&> AddEvent;
    Platform::Event<const BuildPtr&> RemoveEvent;
    Platform::Event<const BuildPtr&, Coordinates> CoordinateAssignedEvent;
    Platform::Event<const BuildPtr&, Coordinates> CoordinateRemovedFromAssignedEvent;
    Platform::Event<const BuildPtr&> BuildingLockOrUnlockEvent;
    Platform::Event<const BuildPtr&> BuildingChangeEvent;

    const std::vector<BuildPtr>& Values() const { return values; }

    void Add(BuildPtr build);
    /// Takes the build's tiles away one by one, and then the build.
    void Remove(BuildPtr build);
    void Remove(const ContractPtr& contract) { Remove(GetBuild(contract)); }
    void Replace(std::vector<BuildPtr> builds);

    bool Contains(const Entities::Function& function) const;
    bool Contains(const Entities::Group& group) const;
    bool Contains(const ContractPtr& contract) const;

    /// Each fails when there is no such build.
    BuildPtr GetBuild(const Entities::Function& function) const;
    BuildPtr GetBuild(const ContractPtr& contract) const;
    BuildPtr GetBuild(Coordinates coordinate) const;

    /// The build on the hex, or null.
    BuildPtr FindBuild(Coordinates coordinate) const;
    /// Every build on the hex, in list order: a file may put more than one there.
    std::vector<BuildPtr> BuildsOn(Coordinates coordinate) const;
    bool HasFunction(Coordinates coordinate) const { return FindBuild(coordinate) != nullptr; }
    bool ContainsInAssigned(Coordinates coordinates) const { return HasFunction(coordinates); }
    bool IsLocked(Coordinates coordinates) const;

    std::vector<Coordinates> GetTilesOfGroup(const Entities::Group& functionGroup) const;
    float GetTotalTilesOfGroup(const Entities::Group& functionGroup) const;

    /// The builds that touch it, in list order.
    std::vector<BuildPtr> GetNeighbors(const Build& build) const;
    /// Whether some hex lies next to both.
    static bool IsNeighbors(const Build& buildA, const Build& buildB);
    bool HasRequiredNeighbors(const Build& build) const;
    /// False for a function that prefers none.
    bool HasPreferedNeighbors(const Build& build) const;
    /// Whether every group that it needs stands somewhere. With `shouldCheckContract`, a function that may stand only
    /// once must not stand yet.
    bool IsFunctionUnlocked(const Entities::Function& function, bool shouldCheckContract) const;

    /// Locks the builds whose function is not unlocked, and unlocks none.
    void LockBuilds();
    /// Sets the lock of every build, by its function and its neighbours.
    void UnlockOrLockBuilds();
    /// How much of the unit the locked builds would take if they ran.
    double GetMaxCapacityOnInactiveBuilds(const Entities::Unit& unit) const;

    static void Describe(Platform::Record<BuildCollection>& record);

private:
    /// Numbers are positions in `values`.
    struct Index {
        std::unordered_map<Coordinates, std::vector<int>> buildsOn;
        std::unordered_map<const Contract*, int> firstBuildOf;
        /// Cells rather than ids of groups, because an edit can move a function to another group.
        Platform::OrderedMap<const Entities::EntityWrapper<Entities::Function>*, int> placedFunctions;
    };

    const Index& Indexed() const;
    void Forward(Build& build);
    const BuildPtr* FindBuild(const Entities::Function& function) const;
    bool TouchesAll(const Build& build, const std::vector<Entities::Cell<Entities::Group>>& groups) const;

    std::vector<BuildPtr> values;
    mutable std::optional<Index> index; ///< Dropped at every change, and made again by the next question.
    std::unordered_map<const Build*, Platform::EventHandles> forwarders;
};

} // namespace Game::Model::States::Function

#pragma once

#include "simulation/ModelTypes.h"
#include "simulation/board/GameState.h"

#include <unordered_set>

namespace Game::Model::States::Group {

using GroupCell = Entities::Cell<Entities::Group>;

/// The hexes that are planned for one group.
class AssignedTiles {
public:
    struct Factory {
        std::shared_ptr<AssignedTiles> Create(GroupCell entitieWrapper) const
        {
            return std::make_shared<AssignedTiles>(std::move(entitieWrapper));
        }
    };

    AssignedTiles() = default;
    explicit AssignedTiles(GroupCell entitieWrapper);

    Platform::Event<const AssignedTiles&, Coordinates> CoordinateAddedEvent;
    Platform::Event<const AssignedTiles&, Coordinates> CoordinateRemovedEvent;

    const GroupCell& EntityWrapper() const { return entitieWrapper; }
    const Entities::Group& FunctionGroup() const;
    const HexSet& Values() const { return values; }
    int AmountAssigned() const { return values.Count(); }

    /// Each fails where it would change nothing.
    void Add(Coordinates coordinate);
    void Remove(Coordinates coordinate);

private:
    GroupCell entitieWrapper;
    HexSet values;
};

/// The master plan: for each group, where it is meant to go. It starts as the tiles of the builds under contract, and
/// follows those only in the editor. It raises the events of its entries again as its own.
class AssignedTilesCollection {
public:
    using Entry = std::shared_ptr<AssignedTiles>;
    using Entries = Platform::OrderedMap<GroupCell, Entry>;

    AssignedTilesCollection(BuildCollection& buildCollection, GameState& gameState, MissionEntities& missionEntities);

    Platform::Event<const AssignedTiles&> AddEvent;
    Platform::Event<const AssignedTiles&> RemoveEvent;
    /// Raised by `Replace`. A plan that starts afresh with a mission follows `BuildCollection::ReplaceEvent`.
    Platform::Event<> ReplaceEvent;
    Platform::Event<const AssignedTiles&, Coordinates> CoordinateAddedEvent;
    Platform::Event<const AssignedTiles&, Coordinates> CoordinateRemovedEvent;

    ReadOnlyDictionary<GroupCell, Entry> Values() const { return ExtensionMethods::AsReadOnly(values); }

    /// A group is known by its very record, not by its id.
    bool Exist(const Entities::Group& functionGroup) const;
    bool Contains(Coordinates coordinates) const { return containsCache.contains(coordinates); }
    /// Both fail when there is no such entry.
    AssignedTiles& Get(const Entities::Group& functionGroup) const;
    AssignedTiles& Get(Coordinates coordinates) const;

    HexSet GetTilesOfGroup(const Entities::Group& functionGroup) const;
    float GetTotalTilesOfGroup(const Entities::Group& functionGroup) const;

    AssignedTiles& Add(Entry assignedTiles);
    void Remove(const AssignedTiles& assignedTiles);
    void Replace(const Entries& entries);

private:
    void RebuildFromBuilds();
    void Plan(const Build& build, Coordinates hex);
    void Unplan(Coordinates hex);
    void Clear();
    void Hold(const GroupCell& group, const Entry& entry);

    Entries values;
    std::unordered_set<Coordinates> containsCache;
    MissionEntities& missionEntities;
    BuildCollection& buildCollection;
    std::unordered_map<GroupCell, Platform::EventHandles> forwarders;
    Platform::EventHandles subscriptions;
};

} // namespace Game::Model::States::Group

namespace Game::Model {

using States::Group::AssignedTiles;
using States::Group::AssignedTilesCollection;

} // namespace Game::Model

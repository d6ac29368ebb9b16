#include "simulation/masterplan/AssignedTilesCollection.h"

namespace Game::Model::States::Group {
namespace {

auto IsEntryOf(const Entities::Group& group)
{
    return [&group](const AssignedTilesCollection::Entry& entry) { return &entry->FunctionGroup() == &group; };
}

} // namespace

AssignedTiles::AssignedTiles(GroupCell entitieWrapper)
    : entitieWrapper(std::move(entitieWrapper))
{
}

const Entities::Group& AssignedTiles::FunctionGroup() const
{
    return Platform::Required(entitieWrapper, "group of planned tiles").Entity();
}

void AssignedTiles::Add(Coordinates coordinate)
{
    if (!values.Add(coordinate))
        throw Platform::Error("Coordinates already in list");
    CoordinateAddedEvent.Raise(*this, coordinate);
}

void AssignedTiles::Remove(Coordinates coordinate)
{
    if (!values.Remove(coordinate))
        throw Platform::Error("Coordinates not found in list");
    CoordinateRemovedEvent.Raise(*this, coordinate);
}

AssignedTilesCollection::AssignedTilesCollection(
    BuildCollection& buildCollection, GameState& gameState, MissionEntities& missionEntities)
    : missionEntities(missionEntities)
    , buildCollection(buildCollection)
{
    const auto isInEditor = [&gameState] { return gameState.CurrentState() == GameState::State::MapEditor; };
    subscriptions +=
        buildCollection.CoordinateAssignedEvent.Subscribe([this, isInEditor](const BuildPtr& build, Coordinates hex) {
            if (isInEditor())
                Plan(*build, hex);
        });
    subscriptions += buildCollection.CoordinateRemovedFromAssignedEvent.Subscribe(
        [this, isInEditor](const BuildPtr&, Coordinates hex) {
            if (isInEditor())
                Unplan(hex);
        });
    RebuildFromBuilds();
    subscriptions += buildCollection.ReplaceEvent.Subscribe([this] { RebuildFromBuilds(); });
}

bool AssignedTilesCollection::Exist(const Entities::Group& functionGroup) const
{
    return std::ranges::any_of(values.Values(), IsEntryOf(functionGroup));
}

AssignedTiles& AssignedTilesCollection::Get(const Entities::Group& functionGroup) const
{
    const auto entries = values.Values();
    const auto count = std::ranges::count_if(entries, IsEntryOf(functionGroup));
    if (count != 1)
        throw Platform::Error(count == 0 ? "The group is not in the master plan." : "More than 1 functionGroup");
    return **std::ranges::find_if(entries, IsEntryOf(functionGroup));
}

AssignedTiles& AssignedTilesCollection::Get(Coordinates coordinates) const
{
    for (const Entry& entry : values.Values()) {
        if (entry->Values().Contains(coordinates))
            return *entry;
    }
    throw Platform::Error("Coordinates not in values");
}

HexSet AssignedTilesCollection::GetTilesOfGroup(const Entities::Group& functionGroup) const
{
    return Exist(functionGroup) ? Get(functionGroup).Values() : HexSet();
}

float AssignedTilesCollection::GetTotalTilesOfGroup(const Entities::Group& functionGroup) const
{
    return Exist(functionGroup) ? static_cast<float>(Get(functionGroup).AmountAssigned()) : 0;
}

AssignedTiles& AssignedTilesCollection::Add(Entry assignedTiles)
{
    const GroupCell& group = Platform::Required(assignedTiles, "planned tiles").EntityWrapper();
    if (values.Contains(group))
        throw Platform::Error("The group is already in the master plan.");
    Hold(group, assignedTiles);
    AddEvent.Raise(*assignedTiles);
    return *assignedTiles;
}

void AssignedTilesCollection::Remove(const AssignedTiles& assignedTiles)
{
    const GroupCell& group = assignedTiles.EntityWrapper();
    const Entry removed = values.At(group);
    values.Remove(group);
    forwarders.erase(group);
    for (const Coordinates hex : removed->Values())
        containsCache.erase(hex);
    RemoveEvent.Raise(*removed);
}

void AssignedTilesCollection::Replace(const Entries& entries)
{
    Clear();
    for (const auto& [group, entry] : entries)
        Hold(group, entry);
    ReplaceEvent.Raise();
}

void AssignedTilesCollection::RebuildFromBuilds()
{
    Clear();
    for (const BuildPtr& build : buildCollection.Values()) {
        for (const Coordinates hex : build->Assigned())
            Plan(*build, hex);
    }
}

/// A file can put two builds on a hex. The first has it, as everywhere else.
void AssignedTilesCollection::Plan(const Build& build, Coordinates hex)
{
    if (!build.Function().HasContract() || Contains(hex))
        return;
    const Entities::Group& group = build.Function().Group();
    if (!Exist(group))
        Add(std::make_shared<AssignedTiles>(missionEntities.GetEntityWrapper(group)));
    Get(group).Add(hex);
}

/// By the hex and not by the build, whose function may have been given another group or contract type since.
void AssignedTilesCollection::Unplan(Coordinates hex)
{
    if (Contains(hex))
        Get(hex).Remove(hex);
}

void AssignedTilesCollection::Clear()
{
    forwarders.clear();
    values.Clear();
    containsCache.clear();
}

void AssignedTilesCollection::Hold(const GroupCell& group, const Entry& entry)
{
    containsCache.insert(entry->Values().begin(), entry->Values().end());
    values.Set(group, entry);
    forwarders[group] += entry->CoordinateAddedEvent.Subscribe([this](const AssignedTiles& tiles, Coordinates hex) {
        containsCache.insert(hex);
        CoordinateAddedEvent.Raise(tiles, hex);
    });
    forwarders[group] += entry->CoordinateRemovedEvent.Subscribe([this](const AssignedTiles& tiles, Coordinates hex) {
        containsCache.erase(hex);
        CoordinateRemovedEvent.Raise(tiles, hex);
    });
}

} // namespace Game::Model::States::Group

/*
 * Keeps the entities of a mission in a collection that is replaced whole when its members change.
 * Adding and removing copy the map of wrappers, edit the copy and pass it to ReplaceWrappers,
 * which swaps the collection and raises the event. A collection handed out earlier therefore keeps
 * its members. The typed getters all pass through WrapperCollection, so they throw until the first
 * ReplaceWrappers.
 */
#include "mission_data/MissionEntities.h"

#include "mission_data/entities/CellIndex.h"

namespace Game::Model {

using Entities::Cell;
using Entities::EntityList;

void MissionEntities::ReplaceWrappers(Entities::WrapperMap wrappers)
{
    // The id outlives every replacement, even by another mission's entities; a new one is made
    // only for the first collection.
    const Guid id = IsLoaded() ? wrapperCollection->Id() : Guid::createUuid();
    // The old entities last until the handlers have let go of them.
    const auto previous = wrapperCollection;
    // The new collection is in place before the event, so handlers that read the store find the
    // new entities.
    wrapperCollection = std::make_shared<Entities::WrapperCollection>(id, std::move(wrappers));
    CollectionChangedEvent.Raise();
}

void MissionEntities::AddEntityWrapper(const std::shared_ptr<Entities::IEntityWrapper>& entityWrapper)
{
    // This has to be a copy, since the collection is const and others may hold it.
    Entities::WrapperMap wrappers = WrapperCollection()->Wrappers();
    Entities::AddCell(wrappers, entityWrapper);
    ReplaceWrappers(std::move(wrappers));
}

void MissionEntities::RemoveEntity(const Entities::IEntity& entity)
{
    Entities::WrapperMap wrappers = WrapperCollection()->Wrappers();
    // Only the id counts, so the argument need not be the stored instance.
    wrappers.Remove(entity.Id());
    ReplaceWrappers(std::move(wrappers));
}

std::shared_ptr<const Entities::WrapperCollection> MissionEntities::WrapperCollection() const
{
    // Throwing here spares the getters a null check before they use the pointer.
    if (!IsLoaded())
        throw Platform::Error("No mission is loaded.");
    return wrapperCollection;
}

// Gives a reference and not a snapshot, so read it again after CollectionChangedEvent.
const Entities::Map& MissionEntities::Map() const
{
    return GetFirstEntityOfType<Entities::Map>();
}

EntityList<Entities::Unit> MissionEntities::Units() const
{
    return GetEntitiesOfType<Entities::Unit>();
}

EntityList<Entities::Group> MissionEntities::Groups() const
{
    return GetEntitiesOfType<Entities::Group>();
}

EntityList<Entities::ProductionProcess> MissionEntities::ProductionProcess() const
{
    return GetEntitiesOfType<Entities::ProductionProcess>();
}

EntityList<Entities::Function> MissionEntities::Functions() const
{
    return GetEntitiesOfType<Entities::Function>();
}

EntityList<Entities::Incident> MissionEntities::Incidents() const
{
    return GetEntitiesOfType<Entities::Incident>();
}

// A cell stays the same when ReplaceEntity puts a new entity into it, so whoever holds the cell
// sees the change.
Cell<Entities::Map> MissionEntities::MapWrapper() const
{
    return GetFirstEntityWrapperOfType<Entities::Map>();
}

std::vector<Cell<Entities::Unit>> MissionEntities::UnitWrappers() const
{
    return GetEntityWrappersOfType<Entities::Unit>();
}

std::vector<Cell<Entities::Group>> MissionEntities::GroupWrappers() const
{
    return GetEntityWrappersOfType<Entities::Group>();
}

std::vector<Cell<Entities::ProductionProcess>> MissionEntities::ProductionProcessWrappers() const
{
    return GetEntityWrappersOfType<Entities::ProductionProcess>();
}

std::vector<Cell<Entities::Function>> MissionEntities::FunctionWrappers() const
{
    return GetEntityWrappersOfType<Entities::Function>();
}

std::vector<Cell<Entities::Incident>> MissionEntities::IncidentWrappers() const
{
    return GetEntityWrappersOfType<Entities::Incident>();
}

} // namespace Game::Model

/*
 * Changes the tiles and flags of a build, and raises the events after each change so that handlers
 * see the new state.
 */
#include "mission_data/board/Build.h"

namespace Game::Model::States::Function {

void Build::Assign(Coordinates coordinate)
{
    assigned.Add(coordinate);
    tilesChanged.Raise();
    // Needs a BuildPtr that owns the build; without one, shared_from_this throws
    // std::bad_weak_ptr.
    CoordinateAssignedEvent.Raise(shared_from_this(), coordinate);
}

void Build::RemoveFromAssigned(Coordinates coordinate)
{
    // A hex that is not assigned throws before any event is raised.
    if (!assigned.Remove(coordinate))
        throw Platform::Error("Coordinates not in assigned");
    tilesChanged.Raise();
    CoordinateRemovedFromAssignedEvent.Raise(shared_from_this(), coordinate);
}

void Build::SetLock(bool locked)
{
    isLocked = locked;
    UnlockOrLockEvent.Raise(shared_from_this());
}

void Build::SetIsBuilding(bool building)
{
    isBuilding = building;
    BuildingChangeEvent.Raise(shared_from_this());
}

} // namespace Game::Model::States::Function

#pragma once

#include "simulation/board/TilePointerEvents.h"
#include "simulation/masterplan/AssignedTilesCollection.h"

namespace Game::Model::MasterPlan {

/// The brush of the master plan. It follows the pointer during the scene's first master-plan phase only.
class DrawFunctionGroup {
public:
    using GroupPtr = std::shared_ptr<const Entities::Group>;

    DrawFunctionGroup(AssignedTilesCollection& assignedTilesCollection, AssignedTiles::Factory& assignedTilesFactory,
        TilePointerEvents& tilePointerEvents, MissionEntities& missionEntities, BuildCollection& buildCollection,
        GameState& gameState);

    /// A group was chosen.
    Platform::Event<> StartEvent;
    /// The eraser was chosen.
    Platform::Event<> EndEvent;
    Platform::Event<Coordinates> ChangedEvent;

    /// Null stands for the eraser.
    const GroupPtr& SelectedFunctionGroup() const { return selectedFunctionGroup; }
    void SelectFunctionGroup(GroupPtr group);

    /// Paints or erases the hex, unless play has begun or a function without contract stands there.
    void Draw(Coordinates coordinates);

private:
    void OnStateChanged(GameState::State oldState, GameState::State newState);
    AssignedTiles& EntryOf(const Entities::Group& group);

    GroupPtr selectedFunctionGroup;
    AssignedTilesCollection& assignedTilesCollection;
    AssignedTiles::Factory& assignedTilesFactory;
    TilePointerEvents& tilePointerEvents;
    MissionEntities& missionEntities;
    BuildCollection& buildCollection;
    GameState& gameState;
    std::optional<PointerStroke> stroke;
    Platform::EventHandle stateChanged;
};

} // namespace Game::Model::MasterPlan

#pragma once

#include "simulation/board/GameState.h"
#include "simulation/board/ITileGrid.h"
#include "simulation/board/TilePointerEvents.h"

namespace Game::Model {

enum class EndType { Accept, Cancel, Delete };

/// The construction tool. Between `Start` and `End`, pressing or dragging over free hexes adds them to one build, and
/// over its own hexes takes them away. It moves no money: see `ConstructionRules`.
class BuildingFunction {
public:
    BuildingFunction(TilePointerEvents& tilePointerEvents, BuildCollection& buildCollection,
        ContractCollection& contractCollection, MissionEntities& missionEntities, GameState& gameState,
        ITileGrid& tileGrid);

    Platform::Event<const BuildPtr&> StartEvent;
    /// A tile was added or removed, or that was undone.
    Platform::Event<Coordinates> ChangeEvent;
    /// The flag says whether the construction was accepted.
    Platform::Event<const BuildPtr&, bool> EndBuildingEvent;

    /// Null between constructions.
    const BuildPtr& CurrentBuild() const { return currentBuild; }
    bool IsBuilding() const { return currentBuild != nullptr; }
    /// Whether the current build has a tile and, if it is under contract, as many as its function asks for.
    bool IsBuildingComplete() const;

    /// Works on the build of the contract, or on a new one. Fails during a construction.
    void Start(ContractPtr contract);
    /// Only the editor may delete.
    void End(EndType endType);

    bool CanBuildAtCoordinate(Coordinates coordinates) const;
    bool CanRemoveAtCoordinate(Coordinates coordinateToRemove) const;
    /// Both do nothing where their test says no.
    void AddCoordinatesToBuild(Coordinates coordinateToAdd);
    void RemoveCoordinatesFromBuild(Coordinates coordinateToRemove);

private:
    struct BuildChange {
        enum class ChangeType { Add, Remove };

        ChangeType Type;
        Coordinates Coordinate;
    };

    void Toggle(Coordinates hex);
    bool SuitsAsFirstTile(Coordinates hex) const;
    HexSet RemoveBuildsOf(const Entities::Function& function);
    void Accept(const BuildPtr& build);
    void Cancel(const BuildPtr& build);
    void Delete(const BuildPtr& build);
    bool IsInEditor() const { return gameState.CurrentState() == GameState::State::MapEditor; }

    BuildPtr currentBuild;
    std::vector<BuildChange> buildChanges;
    BuildCollection& buildCollection;
    ContractCollection& contractCollection;
    MissionEntities& missionEntities;
    GameState& gameState;
    ITileGrid& tileGrid;
    PointerStroke stroke;
};

} // namespace Game::Model

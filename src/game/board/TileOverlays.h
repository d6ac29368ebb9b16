#pragma once

#include "game/board/Board.h"
#include "simulation/masterplan/AssignedTilesCollection.h"
#include "simulation/tools/BuildingFunction.h"

#include <bitset>

namespace Game {

/// For each of `Coordinates::Directions`, whether a shape runs on into the neighbour.
using Joins = std::bitset<6>;

Joins JoinsWhere(Coordinates hex, std::predicate<Coordinates> auto isJoined)
{
    Joins joins;
    const auto neighbors = Coordinates::Neighbors(hex);
    for (std::size_t direction = 0; direction < joins.size(); ++direction)
        joins[direction] = isJoined(neighbors[direction]);
    return joins;
}

/// What a tile shows of the model.
struct TileLook {
    struct Function {
        Platform::Color fill;
        Platform::Color border;
        QString icon;
        bool hasContract = false;
        bool locked = false;
        bool isBeingPlaced = false;
        Joins functionBorder; ///< Towards the tiles of the same build.
        Joins sameFunction; ///< Terrain is a build for each tile, and still lies as one stretch.
    };

    struct FunctionGroup {
        Platform::Color color;
        Platform::Color border;
        QString icon;
    };

    std::optional<Function> function;
    std::optional<FunctionGroup> functionGroup; ///< The master plan's tint, as long as nothing is built.
    bool add = false; ///< The build being placed can grow here.
    bool remove = false; ///< It can do without this tile.

    bool Empty() const { return !function && !functionGroup; }
};

/// Reads the looks of tiles from the model whenever they are drawn, so that no mark can outlast its cause.
class TileOverlays {
public:
    TileOverlays(Model::BuildCollection& buildCollection, Model::BuildingFunction& buildingFunction,
        Model::AssignedTilesCollection& assignedTilesCollection, Model::MissionEntities& missionEntities);

    /// Some tile may look different now.
    Platform::Event<> ChangedEvent;

    TileLook LookOf(const Tile& tile) const;

private:
    TileLook::Function FunctionOn(Coordinates hex, const Model::BuildPtr& build) const;
    TileLook MasterPlanLookOf(Coordinates hex) const;

    Model::BuildCollection& buildCollection;
    Model::BuildingFunction& buildingFunction;
    Model::AssignedTilesCollection& assignedTilesCollection;
    Platform::EventHandles subscriptions;
};

} // namespace Game

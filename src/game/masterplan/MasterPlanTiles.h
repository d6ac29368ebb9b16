#pragma once

#include "game/board/Board.h"
#include "simulation/board/MasterPlanGrid.h"
#include "simulation/masterplan/AssignedTilesCollection.h"

namespace Game::MasterPlan {

/// Puts the tiles of the master-plan grid on the board.
class GridView : public Model::IMasterPlanGridView {
public:
    explicit GridView(Board& board)
        : board(board)
    {
    }

    void AddTile(Coordinates hex) override { board.Add(Tile::Template::TileMasterPlan, hex); }
    void RemoveTiles() override { board.Clear(); }

private:
    Board& board;
};

/// Lets those tiles fly in, in a wave from the top left, and keeps their paint in step with the plan.
class TileAnimations {
public:
    TileAnimations(Board& board, Model::MasterPlanGrid& grid, Model::AssignedTilesCollection& plan);

private:
    void Paint(const Model::AssignedTiles& area, Coordinates hex);

    Board& board;
    Platform::EventHandles subscriptions;
};

} // namespace Game::MasterPlan

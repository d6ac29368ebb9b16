/*
 * Sends the grid's tiles flying in, then paints or clears single hexes as the plan changes.
 */
#include "game/masterplan/MasterPlanTiles.h"

namespace Game::MasterPlan {

TileAnimations::TileAnimations(Board& board, Model::MasterPlanGrid& grid, Model::AssignedTilesCollection& plan)
    : board(board)
{
    constexpr float FlyingSpeed = 20;
    for (const Coordinates hex : grid.Coordinates()) {
        board.Animate(hex, [&](Tile& tile) {
            // The corner tile starts at -10, one at distance 10 at -27. As all share one speed,
            // farther tiles arrive later.
            tile.body = {0, 0, -(1.7f * Coordinates::Distance(grid.TopLeft(), hex) + 10)};
            tile.speed = FlyingSpeed;
        });
        // Events cover later changes only, so hexes already planned are painted here.
        if (plan.Contains(hex))
            Paint(plan.Get(hex), hex);
    }

    subscriptions += plan.CoordinateAddedEvent.Subscribe(std::bind_front(&TileAnimations::Paint, this));
    subscriptions += plan.CoordinateRemovedEvent.Subscribe([&board](const Model::AssignedTiles&, Coordinates hex) {
        board.Animate(hex, [](Tile& tile) { tile.paint.Remove(); });
    });
}

void TileAnimations::Paint(const Model::AssignedTiles& area, Coordinates hex)
{
    const Model::Entities::Group& group = area.FunctionGroup();
    board.Animate(hex, [&](Tile& tile) { tile.paint.Set(group.Color(), group.FontAwesomeIcon()); });
}

} // namespace Game::MasterPlan

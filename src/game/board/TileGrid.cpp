#include "game/board/TileGrid.h"

#include "mission_data/board/BoardExtent.h"

namespace Game {

TileGrid::TileGrid(Platform::FrameLoop& loop, Board& board)
    : Component(loop)
    , board(board)
{
}

void TileGrid::Spawn(const Model::HexSet& active, const Model::HexSet& inactive, std::function<void()> callBack)
{
    this->active.assign(active.begin(), active.end());
    this->inactive.assign(inactive.begin(), inactive.end());
    this->callBack = std::move(callBack);
    requested = active.size() + inactive.size();
}

double TileGrid::Progress() const
{
    return requested == 0 ? 0 : 1 - static_cast<double>(active.size() + inactive.size()) / requested;
}

void TileGrid::Update()
{
    if (!active.empty())
        MakeSome(Tile::Template::Tile, active);
    else if (!inactive.empty())
        MakeSome(Tile::Template::TileInactive, inactive);
    else if (const auto complete = std::exchange(callBack, {}))
        complete();
}

void TileGrid::MakeSome(Tile::Template kind, std::deque<Coordinates>& hexes)
{
    // Each frame draws the whole board, so a board of n tiles made k a frame costs about n² / 2k tiles drawn. Five a
    // frame for the 1,141 hexes of the surround, and on a larger board so many more that it costs about as much.
    using Model::HexagonalGrid::BoardExtent::SurroundRadius;
    constexpr std::size_t SurroundTiles = 3 * SurroundRadius * (SurroundRadius + 1) + 1;
    constexpr std::size_t TilesPerFrame = 5;
    constexpr std::size_t SurroundCost = SurroundTiles * SurroundTiles;
    const std::size_t perFrame =
        std::max(TilesPerFrame, (requested * requested * TilesPerFrame + SurroundCost - 1) / SurroundCost);
    for (std::size_t made = 0; made < perFrame && !hexes.empty(); ++made) {
        board.Add(kind, hexes.front());
        hexes.pop_front();
    }
    ProgressEvent.Raise();
}

} // namespace Game

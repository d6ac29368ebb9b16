#include "game/board/TileGrid.h"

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
    constexpr int TilesPerFrame = 5;
    for (int made = 0; made < TilesPerFrame && !hexes.empty(); ++made) {
        board.Add(kind, hexes.front());
        hexes.pop_front();
    }
    ProgressEvent.Raise();
}

} // namespace Game

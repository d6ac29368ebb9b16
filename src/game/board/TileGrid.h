#pragma once

#include "game/board/Board.h"
#include "simulation/Views.h"

#include <deque>

namespace Game {

/// Makes the tiles of the game's board, a few each frame.
class TileGrid : public Platform::Component, public Model::ITileGridView {
public:
    TileGrid(Platform::FrameLoop& loop, Board& board);

    Platform::Event<> ProgressEvent;

    /// Replaces a request that is still running. The tiles made for that one stay.
    void Spawn(const Model::HexSet& active, const Model::HexSet& inactive, std::function<void()> callBack) override;
    /// The share of the last request's tiles that is made, from 0 to 1.
    double Progress() const;

private:
    void Update() override;
    void MakeSome(Tile::Template kind, std::deque<Coordinates>& hexes);

    Board& board;
    std::deque<Coordinates> active;
    std::deque<Coordinates> inactive;
    std::function<void()> callBack;
    std::size_t requested = 0;
};

} // namespace Game

#pragma once

#include "game/board/WaterPointEvents.h"
#include "simulation/board/TilePointerEvents.h"

namespace Game {

/// Tells the model what the pointer does on the tiles and the water.
class PointerEvents {
public:
    /// A tile, or none for open water.
    using Target = std::optional<Model::Coordinates>;

    PointerEvents(Model::TilePointerEvents& tiles, Model::WaterPointEvents& water);

    void MoveTo(Target target);
    void Leave();
    void Press(Target target);
    /// Goes to what was pressed, so that a stroke ends wherever the pointer is by now.
    void Release();

private:
    Model::TilePointerEvents& tiles;
    Model::WaterPointEvents& water;
    std::optional<Target> entered;
    std::optional<Target> pressed;
};

} // namespace Game

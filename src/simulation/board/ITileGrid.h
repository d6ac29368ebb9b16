#pragma once

#include "simulation/ModelTypes.h"

namespace Game::Model {

/// The board of a scene.
class ITileGrid {
public:
    virtual ~ITileGrid() = default;

    /// Raised once every tile is there.
    Platform::Event<> SpawnEvent;

    /// The active hexes, on which the port can be built.
    virtual const HexSet& Coordinates() const = 0;
    /// Those and the inactive ones around them.
    virtual std::vector<Model::Coordinates> AllCoordinates() const = 0;
    virtual void Spawn(int size) = 0;
};

} // namespace Game::Model

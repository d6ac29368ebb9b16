#pragma once

// Shortest paths. One runs from its start to its goal and, after the start, passes only through `open`.

#include "mission_data/board/Coordinates.h"

#include <functional>

/// Paths from hex to hex.
class Astar {
public:
    using Coordinates = Game::Model::HexagonalGrid::Coordinates;
    using Hexes = Platform::OrderedSet<Coordinates>;
    using NeighborCheck = std::function<Hexes(Coordinates)>;

    static float HeuristicCostEstimate(Coordinates a, Coordinates b, float size);
    /// Whether there is a path. If not, `path` is left empty.
    static bool APathFinding(Coordinates start, Coordinates goal, const Hexes& open, float size,
        const NeighborCheck& neighborCheck, Hexes& path);
    static Hexes ReconstructPath(
        const Platform::OrderedMap<Coordinates, Coordinates>& cameFrom, Coordinates current, Coordinates start);
};

namespace Game::Model {

/// Paths along the edges between hexes.
class HexagonRoute {
public:
    using Corner = HexagonalGrid::Coordinates::Corner;
    using Corners = Platform::OrderedSet<Corner>;
    /// Given a corner and the open corners next to it, chooses those to consider.
    using NeighborCheck = std::function<Corners(const Corner&, const Corners&)>;

    static float HeuristicCostEstimate(const Corner& a, const Corner& b, float size);
    /// Empty when there is no path.
    static Corners APathFinding(
        const Corner& start, const Corner& goal, const Corners& open, float size, const NeighborCheck& neighborCheck);
    static Corners APathFinding(const Corner& start, const Corner& goal, const Corners& open, float size,
        const NeighborCheck& neighborCheck, bool& succes);
    static Corners ReconstructPath(
        const Platform::OrderedMap<Corner, Corner>& cameFrom, const Corner& current, const Corner& start);
};

} // namespace Game::Model

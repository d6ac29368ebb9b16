/*
 * Finds shortest paths with one A* search, shared by hexes (Astar) and by corners of hexes
 * (HexagonRoute). Each class supplies its distance and its way to rebuild a path, and callers
 * decide through a neighbour check which steps are allowed. An empty result means that the goal
 * cannot be reached.
 */
#include "simulation/board/PathFinding.h"

#include <cmath>

using Game::Model::HexagonalGrid::Vector3;
using Platform::OrderedMap;
using Platform::OrderedSet;

namespace {

float Distance(const Vector3& a, const Vector3& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Follows the links from the end back to the start and then turns them round: with B from A and C
// from B, end C gives C, B, A and returns A, B, C. Each node on the way needs an entry in
// `cameFrom`, except the start.
template <class Node>
OrderedSet<Node> TraceBack(const OrderedMap<Node, Node>& cameFrom, const Node& end, const Node& start)
{
    std::vector<Node> backwards{end};
    while (backwards.back() != start)
        backwards.push_back(cameFrom.At(backwards.back()));

    OrderedSet<Node> path;
    for (const Node& node : std::views::reverse(backwards))
        path.Add(node);
    return path;
}

/// A*, by the measure of `Finder`. Of equally promising nodes it expands the one that was discovered last.
template <class Finder, class Node>
OrderedSet<Node> Search(
    const Node& start, const Node& goal, const OrderedSet<Node>& passable, float size, const auto& candidatesAround)
{
    struct Scores {
        float g;
        float f;
    };
    // The same straight-line distance serves as step cost and as estimate. It never exceeds the
    // length of a real path, so a closed node already has its best cost and need not be opened
    // again.
    const auto distance = [size](const Node& a, const Node& b) { return Finder::HeuristicCostEstimate(a, b, size); };

    OrderedSet<Node> closed;
    // The start is never checked against `passable`, but a goal other than the start must be in it
    // to be found.
    OrderedMap<Node, Scores> discovered{{start, {0, distance(start, goal)}}};
    OrderedMap<Node, Node> cameFrom;
    while (!discovered.empty()) {
        // Holds copies, so `current` and `scores` stay valid after the entry is removed below.
        const auto [current, scores] =
            std::ranges::min(std::views::reverse(discovered), {}, [](const auto& entry) { return entry.second.f; });
        // Tested when the goal is expanded, not when it is first discovered, since a shorter way
        // to it may still turn up in between.
        if (current == goal)
            return Finder::ReconstructPath(cameFrom, goal, start);
        discovered.Remove(current);
        closed.Add(current);

        for (const Node& candidate : candidatesAround(current)) {
            if (!passable.Contains(candidate) || closed.Contains(candidate))
                continue;
            const float g = scores.g + distance(current, candidate);
            // A known node is replaced only by a cheaper way: with a known cost of 5, a new 5 is
            // skipped, while a 4 overwrites both its link and its scores.
            if (const Scores* known = discovered.Find(candidate); known && known->g <= g)
                continue;
            cameFrom.Set(candidate, current);
            discovered.Set(candidate, {g, g + distance(candidate, goal)});
        }
    }
    // Unambiguous as a failure, because a found path holds at least the start, even when start and
    // goal are the same.
    return {};
}

} // namespace

float Astar::HeuristicCostEstimate(Coordinates a, Coordinates b, float size)
{
    return Distance(Coordinates::TranslateToVector3(a, size), Coordinates::TranslateToVector3(b, size));
}

bool Astar::APathFinding(
    Coordinates start, Coordinates goal, const Hexes& open, float size, const NeighborCheck& neighborCheck, Hexes& path)
{
    // The caller's check supplies the candidates directly, and Search drops those that are not
    // open. `path` is overwritten on failure too, and is then empty.
    path = Search<Astar>(start, goal, open, size, neighborCheck);
    return !path.empty();
}

Astar::Hexes Astar::ReconstructPath(
    const OrderedMap<Coordinates, Coordinates>& cameFrom, Coordinates current, Coordinates start)
{
    return TraceBack(cameFrom, current, start);
}

namespace Game::Model {

float HexagonRoute::HeuristicCostEstimate(const Corner& a, const Corner& b, float size)
{
    return Distance(a.TranslateToVector3(size), b.TranslateToVector3(size));
}

HexagonRoute::Corners HexagonRoute::APathFinding(
    const Corner& start, const Corner& goal, const Corners& open, float size, const NeighborCheck& neighborCheck)
{
    // Unlike the search over hexes, this one finds the neighbours itself and offers the check only
    // the open ones. What the check returns is what gets explored, so it can forbid single steps.
    return Search<HexagonRoute>(start, goal, open, size, [&](const Corner& current) {
        Corners adjacent;
        for (const Corner& corner : Corner::Neighbors(current)) {
            if (open.Contains(corner))
                adjacent.Add(corner);
        }
        return neighborCheck(current, adjacent);
    });
}

HexagonRoute::Corners HexagonRoute::APathFinding(const Corner& start, const Corner& goal, const Corners& open,
    float size, const NeighborCheck& neighborCheck, bool& succes)
{
    Corners path = APathFinding(start, goal, open, size, neighborCheck);
    succes = !path.empty();
    return path;
}

HexagonRoute::Corners HexagonRoute::ReconstructPath(
    const OrderedMap<Corner, Corner>& cameFrom, const Corner& current, const Corner& start)
{
    return TraceBack(cameFrom, current, start);
}

} // namespace Game::Model

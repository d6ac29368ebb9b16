/*
 * Does the arithmetic of the hex grid: steps, distances, fields, corners and their places in the
 * world. Neighbours and fields are reached through Shifted, which lets positions wrap round. The
 * order of `Directions` matters, since Corners relies on each step lying next to the one after it.
 */
#include "mission_data/board/Coordinates.h"

namespace Game::Model::HexagonalGrid {
namespace {

// Adds in 64 bits, because an overflow of int is undefined, while the cast back wraps: 2147483647
// + 1 becomes -2147483648.
Coordinates Shifted(Coordinates hex, std::int64_t q, std::int64_t r)
{
    return {static_cast<int>(hex.Q() + q), static_cast<int>(hex.R() + r)};
}

/// The corner at the other end of the edge between `a` and `b`, seen from the corner that they share with `behind`.
Coordinates::Corner AlongEdge(Coordinates a, Coordinates b, Coordinates behind)
{
    // Two hexes that touch have exactly two neighbours in common, one at each end of their edge.
    // For 0,0 and 1,0 these are 1,-1 and 0,1, so with 0,1 behind the answer is 1,-1.
    for (const Coordinates ahead : Coordinates::Neighbors(a)) {
        if (ahead != behind && Coordinates::IsNeighbor(ahead, b))
            return {a, b, ahead};
    }
    throw Platform::Error("The hexes of a corner do not meet.");
}

} // namespace

constinit const std::array<Coordinates::Direction, 6> Coordinates::Directions{
    {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}};

// Not constexpr, so a wrong entry in `Directions` does not compile; a direction made at run time
// throws.
void Coordinates::Direction::Refuse()
{
    throw Platform::Error("q and r can't be the same");
}

int Coordinates::CompareTo(Coordinates other) const
{
    // Comparing avoids a difference that could overflow. The hexes 0,31 and 1,0 both have the code
    // 16368 and give 0.
    return (GetHashCode() > other.GetHashCode()) - (GetHashCode() < other.GetHashCode());
}

QString Coordinates::ToString() const
{
    return QString::number(q) + u',' + QString::number(r);
}

Coordinates Coordinates::Neighbor(Coordinates a, int directionIndex)
{
    if (directionIndex < 0 || directionIndex >= std::ssize(Directions))
        throw Platform::Error(QString("There is no direction %1.").arg(directionIndex));
    return Neighbor(a, Directions[directionIndex]);
}

Coordinates Coordinates::Neighbor(Coordinates a, Direction direction)
{
    return Shifted(a, direction.Q(), direction.R());
}

std::array<Coordinates, 6> Coordinates::Neighbors(Coordinates a)
{
    std::array<Coordinates, 6> neighbors;
    std::ranges::transform(Directions, neighbors.begin(), [a](Direction direction) { return Neighbor(a, direction); });
    return neighbors;
}

bool Coordinates::IsNeighbor(Coordinates a, Coordinates b)
{
    return std::ranges::any_of(Directions, [=](Direction direction) { return Neighbor(a, direction) == b; });
}

int Coordinates::Distance(Coordinates a, Coordinates b)
{
    const std::int64_t q = std::int64_t(a.q) - b.q;
    const std::int64_t r = std::int64_t(a.r) - b.r;
    // The largest of the three cube differences: from 0,0 to 2,-1 they are 2, 1 and 1, so the
    // distance is 2. Hexes at opposite ends of the range can lie further apart than an int holds,
    // hence the cap below.
    const std::int64_t distance = std::max({std::abs(q), std::abs(q + r), std::abs(r)});
    return static_cast<int>(std::min<std::int64_t>(distance, std::numeric_limits<int>::max()));
}

Platform::OrderedSet<Coordinates> Coordinates::Field(Coordinates a, int distance)
{
    const std::int64_t reach = distance;
    Platform::OrderedSet<Coordinates> field{a};
    for (std::int64_t dx = -reach; dx <= reach; ++dx) {
        // The bounds keep the third cube coordinate within reach too: for distance 1 and dx 1, dy
        // runs from -1 to 0. That makes 7 hexes in all, and a negative distance leaves only `a`.
        for (std::int64_t dy = std::max(-reach, -dx - reach); dy <= std::min(reach, -dx + reach); ++dy)
            field.Add(Shifted(a, dx, -dx - dy));
    }
    return field;
}

std::array<Coordinates::Corner, 6> Coordinates::Corners(Coordinates coordinates)
{
    const auto around = Neighbors(coordinates);
    // The remainder pairs the last neighbour with the first, which closes the ring.
    const auto after = [&](int i) { return Corner(coordinates, around[i], around[(i + 1) % 6]); };
    return {after(0), after(1), after(2), after(3), after(4), after(5)};
}

Vector3 Coordinates::TranslateToVector3(Coordinates a, float size)
{
    const auto q = static_cast<float>(a.q);
    const auto r = static_cast<float>(a.r);
    return {size * 3 * 0.5f * q, 0, size * -1.7320508f * (q * 0.5f + r)};
}

Coordinates::Corner::Corner(HexagonalGrid::Coordinates a, HexagonalGrid::Coordinates b, HexagonalGrid::Coordinates c)
    : coordinates{a, b, c}
{
    // Equality and hash go through the hexes in order, so sorting makes a corner the same
    // whichever hex is named first.
    std::ranges::sort(coordinates, {}, &HexagonalGrid::Coordinates::GetHashCode);
}

int Coordinates::Corner::GetHashCode() const
{
    // Unsigned, so that the product may wrap.
    std::uint32_t hash = 17;
    for (const auto hex : coordinates)
        hash = hash * 23 + hex.GetHashCode();
    return static_cast<int>(hash);
}

Vector3 Coordinates::Corner::TranslateToVector3(float size) const
{
    // A corner lies at the mean of its three centres: for size 1 and the hexes 0,0, 1,0 and 0,1, x
    // is 0.5 and z about -0.866.
    Vector3 sum;
    for (const auto hex : coordinates) {
        const Vector3 centre = HexagonalGrid::Coordinates::TranslateToVector3(hex, size);
        sum.x += centre.x;
        sum.z += centre.z;
    }
    return {sum.x / 3, 0, sum.z / 3};
}

std::array<Coordinates::Corner, 3> Coordinates::Corner::Neighbors(const Corner& corner)
{
    const auto [first, second, third] = corner.coordinates;
    // Each pair of hexes shares one of the three edges that meet here, and the remaining hex lies
    // behind.
    return {AlongEdge(first, second, third), AlongEdge(second, third, first), AlongEdge(third, first, second)};
}

} // namespace Game::Model::HexagonalGrid

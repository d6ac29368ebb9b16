#pragma once

#include "platform/OrderedMap.h"
#include "platform/reflection/Record.h"

#include <array>

namespace Game::Model::HexagonalGrid {

/// A place in the world. The board lies in the plane where y is 0.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3&) const = default;
};

/// The axial position of a flat-topped hex. Files can hold any position, so the arithmetic wraps round.
class Coordinates {
public:
    class Corner;

    /// One of the six steps to a neighbour.
    class Direction {
    public:
        constexpr Direction(int q, int r)
            : q(q)
            , r(r)
        {
            if (q == r)
                Refuse();
        }

        constexpr int Q() const { return q; }
        constexpr int R() const { return r; }

    private:
        [[noreturn]] static void Refuse();

        int q;
        int r;
    };

    static const std::array<Direction, 6> Directions;

    constexpr Coordinates() = default;
    constexpr Coordinates(int q, int r)
        : q(q)
        , r(r)
    {
    }
    /// From cube coordinates, of which y follows from the other two.
    constexpr Coordinates(int x, int /*y*/, int z)
        : Coordinates(x, z)
    {
    }

    constexpr int Q() const { return q; }
    constexpr int R() const { return r; }
    constexpr int X() const { return q; }
    constexpr int Y() const { return static_cast<int>(-std::int64_t(q) - r); }
    constexpr int Z() const { return r; }

    bool operator==(const Coordinates&) const = default;
    int GetHashCode() const { return static_cast<int>(16337 + 31 * std::int64_t(q) + r); }
    /// By hash code. That ties distinct hexes, so it is no order to key a set by.
    int CompareTo(Coordinates other) const;
    /// "3,-2".
    QString ToString() const;

    static Coordinates Neighbor(Coordinates a, int directionIndex);
    static Coordinates Neighbor(Coordinates a, Direction direction);
    /// In the order of `Directions`.
    static std::array<Coordinates, 6> Neighbors(Coordinates a);
    static bool IsNeighbor(Coordinates a, Coordinates b);
    static int Distance(Coordinates a, Coordinates b);
    /// Every hex within the distance: `a` first, then column by column.
    static Platform::OrderedSet<Coordinates> Field(Coordinates a, int distance);
    static std::array<Corner, 6> Corners(Coordinates coordinates);
    /// The centre of the hex.
    static Vector3 TranslateToVector3(Coordinates a, float size);

    static void Describe(Platform::Record<Coordinates>& record);

private:
    int q = 0;
    int r = 0;
};

/// A vertex of the grid, named by the three hexes that meet there.
class Coordinates::Corner {
public:
    Corner(HexagonalGrid::Coordinates a, HexagonalGrid::Coordinates b, HexagonalGrid::Coordinates c);

    /// Sorted by `CompareTo`.
    const std::array<HexagonalGrid::Coordinates, 3>& Coordinates() const { return coordinates; }

    bool operator==(const Corner& other) const { return GetHashCode() == other.GetHashCode(); }
    int GetHashCode() const;
    Vector3 TranslateToVector3(float size) const;

    /// The three corners at the other end of an edge.
    static std::array<Corner, 3> Neighbors(const Corner& corner);

private:
    std::array<HexagonalGrid::Coordinates, 3> coordinates;
};

} // namespace Game::Model::HexagonalGrid

template <>
struct std::hash<Game::Model::HexagonalGrid::Coordinates> {
    std::size_t operator()(Game::Model::HexagonalGrid::Coordinates hex) const noexcept
    {
        return qHash(hex.R(), qHash(hex.Q(), 0));
    }
};

template <>
struct std::hash<Game::Model::HexagonalGrid::Coordinates::Corner> {
    std::size_t operator()(const Game::Model::HexagonalGrid::Coordinates::Corner& corner) const noexcept
    {
        return corner.GetHashCode();
    }
};

/*
 * Checks the arithmetic of hexagonal positions with worked values: directions, distances, fields,
 * corners and places in the world. It also pins down the edges, such as a direction that does not
 * exist, a negative radius and the largest integers.
 */
#include "support/MissionBuilder.h"
#include "support/Testing.h"

using namespace Testing;
using Corner = Coordinates::Corner;
using Game::Model::HexagonalGrid::Vector3;

TEST(Coordinates, NeighboursComeInDirectionOrder)
{
    // From direction 0 to 5 the steps in q and r are (1, 0), (1, -1), (0, -1), (-1, 0), (-1, 1)
    // and (0, 1).
    const std::array<Coordinates, 6> expected{{{4, -2}, {4, -3}, {3, -3}, {2, -2}, {2, -1}, {3, -1}}};
    EXPECT_EQ(Coordinates::Neighbors({3, -2}), expected);
    EXPECT_EQ(Coordinates::Neighbor({3, -2}, 5), expected[5]);
    EXPECT_THAT(FailureOf([] { return Coordinates::Neighbor({}, 6); }), Mentions("no direction"));
    EXPECT_EQ(FailureOf([] { return Coordinates::Direction(1, 1); }), "q and r can't be the same");
}

TEST(Coordinates, DistanceNeighboursAndFieldsAgree)
{
    const Coordinates centre(2, -1);
    const auto near = Coordinates::Field(centre, 2);
    for (const Coordinates hex : Coordinates::Field({}, 6)) {
        const int distance = Coordinates::Distance(centre, hex);
        EXPECT_EQ(distance, Coordinates::Distance(hex, centre));
        EXPECT_EQ(distance == 1, Coordinates::IsNeighbor(centre, hex));
        EXPECT_EQ(distance <= 2, near.Contains(hex));
        EXPECT_EQ(hex.X() + hex.Y() + hex.Z(), 0);
    }
}

TEST(Coordinates, AFieldStartsAtItsCentreAndKeepsHexesThatCompareEqual)
{
    const Platform::OrderedSet<Coordinates> expected{{0, 0}, {-1, 1}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}, {1, -1}};
    EXPECT_EQ(Coordinates::Field({}, 1), expected);
    // A negative radius still yields the centre.
    EXPECT_THAT(Coordinates::Field({1, 1}, -1), ElementsAre(Coordinates(1, 1)));

    EXPECT_EQ(Coordinates(1, 0).GetHashCode(), 16368);
    // Different positions can compare as equal, so a result of 0 does not mean the same hex.
    EXPECT_EQ(Coordinates(1, 0).CompareTo({0, 31}), 0);
    EXPECT_EQ(Coordinates(0, 1).CompareTo({1, 0}), -1);
    // A full field of radius 19 has 1 + 3 x 19 x 20 = 1141 hexes, so none is lost for comparing
    // equal to another.
    EXPECT_EQ(Coordinates::Field({}, 19).Count(), 1141);
}

TEST(Coordinates, TheLargestPositionsDoNotOverflow)
{
    constexpr int Most = std::numeric_limits<int>::max();
    // One step beyond the largest integer wraps round to the smallest.
    EXPECT_EQ(Coordinates::Neighbor({Most, 0}, 0), Coordinates(-Most - 1, 0));
    // The true distance is four times the largest integer; the result stops at that integer.
    EXPECT_EQ(Coordinates::Distance({Most, Most}, {-Most, -Most}), Most);
}

TEST(Coordinates, HasATextAndAPlaceInTheWorld)
{
    EXPECT_EQ(Coordinates(-1, 5).ToString(), "-1,5");
    // x is 1.5 x 2 = 3, and z is minus the root of 3 times r + q / 2, here 1.
    EXPECT_EQ(Coordinates::TranslateToVector3({2, 0}, 1), (Vector3{3, 0, -1.7320508f}));
    EXPECT_EQ(Coordinates::TranslateToVector3({0, 1}, 2), (Vector3{0, 0, -3.4641016f}));
    // A corner is the mean of its three centres: x is (0 + 1.5 + 1.5) / 3 = 1, and the z values
    // cancel out.
    EXPECT_EQ(Corner({0, 0}, {1, 0}, {1, -1}).TranslateToVector3(1), (Vector3{1, 0, 0}));
}

TEST(Coordinates, CornersFormARingWhateverTheOrderOfTheirHexes)
{
    const auto corners = Coordinates::Corners({});
    EXPECT_EQ(corners[0], Corner({1, -1}, {0, 0}, {1, 0}));
    EXPECT_THAT(corners[0].Coordinates(), ElementsAre(Coordinates(0, 0), Coordinates(1, -1), Coordinates(1, 0)));
    // Two neighbours lie on the same hex's ring; the third lies outward, along the edge between
    // (1, -1) and (1, 0).
    EXPECT_THAT(Corner::Neighbors(corners[0]), ElementsAre(corners[1], Corner({1, -1}, {1, 0}, {2, -1}), corners[5]));
    EXPECT_THAT(FailureOf([] { return Corner::Neighbors({{0, 0}, {5, 0}, {9, 0}}); }), Mentions("do not meet"));
}

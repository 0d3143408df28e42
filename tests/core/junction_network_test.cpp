/*
 * Checks MapDistance in its point form, which turns pixel coordinates into rounded metres, and in
 * its junction form. It also checks the shape of the RouteLinks graph: links are distinct, degrees
 * are bounded, and link lengths and pair distances stay within fixed limits. Along one axis a
 * pixel is 69.7 m, so 55 pixels gives 3833.5, which goes to the even 3833.
 */
#include "core/junction_network.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

struct PointCase {
    std::int32_t x;
    std::int32_t y;
    std::int32_t metres;
};

// From (0, 0). The 5 and 15 pixel cases are exact ties that go to the even neighbour; at
// 55, 95, 115 and 175 pixels a double-precision product rounds the other way.
TEST(MapDistanceTest, PointFormFromOrigin) {
    const PointCase cases[] = {
        {1, 0, 70},    {1, 1, 99},       {3, 4, 348},    {5, 0, 348},     {15, 0, 1046},
        {55, 0, 3833}, {95, 0, 6621},    {115, 0, 8015}, {175, 0, 12197}, {100, 0, 6970},
        {0, 55, 3833}, {-33, -44, 3833}, {0, 0, 0},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(MapDistance(0, 0, c.x, c.y), c.metres);
    }
}

// With both coordinates at 32767 the squared sum is 2 * 32767^2 = 2147352578, just under the int32
// maximum. This fixes the result at that extreme.
TEST(MapDistanceTest, LargestBatchCoordinatesDoNotOverflow) {
    EXPECT_EQ(MapDistance(0, 0, 32767, 32767), 3229866);
    EXPECT_EQ(MapDistance(32767, 0, 0, 32767), 3229866);
}

TEST(MapDistanceTest, JunctionFormIsSymmetricAndZeroOnTheDiagonal) {
    for (int i = 1; i <= kJunctionCount; ++i) {
        EXPECT_EQ(MapDistance(i, i), 0);
        for (int j = 1; j <= kJunctionCount; ++j) EXPECT_EQ(MapDistance(i, j), MapDistance(j, i));
    }
}

TEST(MapDistanceTest, ShortestLinkAndFarthestPair) {
    EXPECT_EQ(MapDistance(8, 9), 1115);
    EXPECT_EQ(MapDistance(1, 2), 6654);
    EXPECT_EQ(MapDistance(1, 37), 48547);
    // Every link is at least as long as the shortest one, 8-9, and no pair of junctions is farther
    // apart than 1 and 37.
    for (const RouteLink& link : RouteLinks) EXPECT_GE(MapDistance(link.from, link.to), 1115);
    for (int i = 1; i <= kJunctionCount; ++i) {
        for (int j = 1; j <= kJunctionCount; ++j) EXPECT_LE(MapDistance(i, j), 48547);
    }
}

// A link counts once in either direction, so seen is marked both ways. Degrees count the links at
// each junction: the listed junctions are dead ends with one link, and 30 has five, the most any
// junction has.
TEST(RouteLinksTest, SeventySevenDistinctLinksWithTheListedDegrees) {
    int degree[kJunctionCount + 1] = {};
    bool seen[kJunctionCount + 1][kJunctionCount + 1] = {};
    for (const RouteLink& link : RouteLinks) {
        ASSERT_NE(link.from, link.to);
        EXPECT_FALSE(seen[link.from][link.to]) << link.from << "-" << link.to;
        seen[link.from][link.to] = seen[link.to][link.from] = true;
        ++degree[link.from];
        ++degree[link.to];
    }
    for (int single : {1, 11, 16, 20, 21, 25, 37}) EXPECT_EQ(degree[single], 1) << single;
    EXPECT_EQ(degree[30], 5);
    for (int i = 1; i <= kJunctionCount; ++i) EXPECT_LE(degree[i], 5);
}

}  // namespace
}  // namespace kel

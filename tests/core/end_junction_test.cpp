#include "core/end_junction.h"

#include <gtest/gtest.h>

#include "core/failure.h"
#include "core/junction_network.h"

namespace kel {
namespace {

TEST(AimPointTest, ThirtyThreePixelsTowardTheOtherEnd) {
    const struct {
        MapPoint p, q;
        std::int32_t distance;
        MapPoint aim;
    } cases[] = {
        {{160, 690}, {470, 160}, 614, {177, 662}},
        {{470, 160}, {160, 690}, 614, {453, 188}},
        {{300, 286}, {580, 274}, 280, {333, 285}},
        // 33 * 1 / 22 = 1.5 and -1.5: halves go to the even neighbour.
        {{100, 100}, {101, 122}, 22, {102, 133}},
        {{101, 122}, {100, 100}, 22, {99, 89}},
        // Closer than 33 pixels: the aim point lies beyond the other end.
        {{100, 100}, {120, 100}, 20, {133, 100}},
        {{120, 100}, {100, 100}, 20, {87, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.p.x << ", " << c.p.y << ")");
        EXPECT_EQ(AimPoint(c.p, c.q, c.distance), c.aim);
    }
}

TEST(ChooseEndJunctionTest, TiesGoToTheLowestJunction) {
    // Junctions 27 and 28 both score 74 here.
    EXPECT_EQ(ChooseEndJunction({300, 286}, {580, 274}, 280), 27);
}

// The choice as first stated: score every junction in order, a strictly lower score
// displacing the one chosen so far.
int ChooseByScoringAll(MapPoint p, MapPoint q, std::int32_t distance) {
    const MapPoint aim = AimPoint(p, q, distance);
    std::int32_t best = ScoreSentinel;
    int chosen = 1;
    for (int i = 1; i <= kJunctionCount; ++i) {
        const std::int32_t score = PixelDistance(JunctionX[i], JunctionY[i], p.x, p.y) +
                                   PixelDistance(JunctionX[i], JunctionY[i], aim.x, aim.y);
        if (score < best) {
            best = score;
            chosen = i;
        }
    }
    return chosen;
}

// Every point of the map and beyond its edges, each with another end point at one of a
// cycle of offsets: a diagonal step (the aim point farthest away), short and long ones,
// in every direction.
TEST(ChooseEndJunctionTest, SameAsScoringEveryJunctionForEveryPoint) {
    const MapPoint offsets[] = {{1, 1},    {-1, 1},      {1, -1},    {-1, -1},  {1, 0},
                                {0, -2},   {2, 1},       {-3, 2},    {17, -29}, {-40, 5},
                                {120, 80}, {-300, -200}, {600, -10}, {-5, 700}};
    int k = 0;
    for (std::int32_t y = -40; y < 800; ++y) {
        for (std::int32_t x = -40; x < 1060; ++x) {
            const MapPoint p{x, y};
            const MapPoint d = offsets[k++ % std::size(offsets)];
            const MapPoint q{x + d.x, y + d.y};
            const std::int32_t distance = PixelDistance(p.x, p.y, q.x, q.y);
            ASSERT_EQ(ChooseEndJunction(p, q, distance), ChooseByScoringAll(p, q, distance))
                << "(" << x << ", " << y << ") toward (" << q.x << ", " << q.y << ")";
        }
    }
}

TEST(SelectEndJunctionsTest, OriginThenDestination) {
    const struct {
        MapPoint origin, destination;
        int entry, exit;
    } cases[] = {
        {{160, 690}, {470, 160}, 1, 54},
        {{400, 300}, {460, 300}, 36, 43},
        {{300, 400}, {320, 420}, 13, 13},
        {{433, 408}, {452, 348}, 19, 19},
    };
    for (const auto& c : cases) {
        TripState trip;
        trip.OriginPoint = c.origin;
        trip.DestinationPoint = c.destination;
        SelectEndJunctions(trip);
        EXPECT_EQ(trip.OriginJunction, c.entry);
        EXPECT_EQ(trip.DestinationJunction, c.exit);
    }
}

TEST(SelectEndJunctionsTest, CoincidingPointsFailAndKeepBothJunctions) {
    TripState trip;
    trip.OriginJunction = 7;
    trip.DestinationJunction = 9;
    for (MapPoint point : {MapPoint{0, 0}, MapPoint{250, 300}}) {
        trip.OriginPoint = trip.DestinationPoint = point;
        try {
            SelectEndJunctions(trip);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), kInvalidOperationMessage);
        }
        EXPECT_EQ(trip.OriginJunction, 7);
        EXPECT_EQ(trip.DestinationJunction, 9);
    }
}

}  // namespace
}  // namespace kel

#include "core/end_junction.h"

#include <gtest/gtest.h>

#include "core/failure.h"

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

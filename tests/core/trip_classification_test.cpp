/*
 * Checks PlanTrip, which fills a TripState with a junction path, a rail length and the direct,
 * access and egress distances, and then returns the trip kind. ExpandRoute, ClassifyTrip and
 * ReclassifyTrip are checked on their own. The tests read what PlanTrip leaves in the trip,
 * including entries that remain from an earlier trip when the new route is empty.
 */
#include "core/trip_classification.h"

#include <gtest/gtest.h>

#include <vector>

namespace kel {
namespace {

TripState TripBetween(MapPoint origin, MapPoint destination) {
    TripState trip;
    trip.OriginPoint = origin;
    trip.DestinationPoint = destination;
    return trip;
}

// Only the first RouteCount entries of RoutePath belong to the current route.
std::vector<int> Path(const TripState& trip) {
    return std::vector<int>(trip.RoutePath.begin(), trip.RoutePath.begin() + trip.RouteCount);
}

TEST(PlanTripTest, RailTripThroughTwelveJunctions) {
    TripState trip = TripBetween({160, 690}, {470, 160});
    EXPECT_EQ(PlanTrip(trip), TripKind::Rail);
    EXPECT_EQ(Path(trip), (std::vector<int>{1, 2, 3, 4, 5, 6, 14, 18, 29, 36, 43, 54}));
    EXPECT_EQ(trip.RailLength, 47308);
    EXPECT_EQ(trip.DirectDistance, 42796);
    EXPECT_EQ(trip.AccessDistance, 1465);
    EXPECT_EQ(trip.EgressDistance, 1154);
}

TEST(PlanTripTest, RoadOnlyTripWhereTheRailIsADetour) {
    TripState trip = TripBetween({400, 300}, {460, 300});
    EXPECT_EQ(PlanTrip(trip), TripKind::RoadOnly);
    EXPECT_EQ(Path(trip), (std::vector<int>{36, 43}));
    EXPECT_EQ(trip.RailLength, 4274);
    EXPECT_EQ(trip.DirectDistance, 4182);
    EXPECT_EQ(trip.AccessDistance, 348);
    EXPECT_EQ(trip.EgressDistance, 2023);
}

// An empty route sets RouteCount and RailLength to 0 but leaves the RoutePath entries alone, so
// position 11 still holds 54 from the first trip.
TEST(PlanTripTest, EmptyRouteAfterAnEarlierTripKeepsTheOldPositions) {
    TripState trip = TripBetween({160, 690}, {470, 160});
    PlanTrip(trip);
    trip.OriginPoint = {433, 408};
    trip.DestinationPoint = {452, 348};
    // Both ends choose junction 19; the margin is 1 only through rounding.
    EXPECT_EQ(PlanTrip(trip), TripKind::Rail);
    EXPECT_EQ(trip.RouteCount, 0);
    EXPECT_EQ(trip.RailLength, 0);
    EXPECT_EQ(trip.DirectDistance, 4387);
    EXPECT_EQ(trip.AccessDistance, 2116);
    EXPECT_EQ(trip.EgressDistance, 2270);
    EXPECT_EQ(trip.RoutePath[11], 54);

    // A fresh TripState with a short trip gives a bicycle trip with no route.
    trip = TripBetween({300, 400}, {320, 420});
    EXPECT_EQ(PlanTrip(trip), TripKind::Bicycle);
    EXPECT_EQ(trip.DirectDistance, 1971);
    EXPECT_EQ(trip.RouteCount, 0);
}

// The 1 to 37 entry is 30 characters long, so it fills all 15 positions.
TEST(ExpandRouteTest, ThirtyCharactersFillAllFifteenPositions) {
    TripState trip;
    ExpandRoute(trip, 1, 37);
    EXPECT_EQ(trip.RouteCount, 15);
    EXPECT_EQ(Path(trip),
              (std::vector<int>{1, 2, 3, 4, 5, 13, 17, 28, 35, 42, 41, 40, 39, 38, 37}));
}

// Direct distances below 2000 give a bicycle trip. Otherwise the margin is direct - access -
// egress - rail div 2, and a margin of at least 1 gives rail. For example, 5000 - 1000 - 1862 -
// 2137 = 1.
TEST(ClassifyTripTest, ThresholdAndMarginBoundaries) {
    const struct {
        std::int32_t direct, access, egress, rail;
        TripKind kind;
    } cases[] = {
        {1999, 0, 0, 0, TripKind::Bicycle},           {2000, 0, 0, 0, TripKind::Rail},
        {2000, 1000, 1000, 0, TripKind::RoadOnly},    // margin 0
        {2000, 1000, 999, 1, TripKind::Rail},         // 1 div 2 is 0: margin 1
        {4182, 348, 2023, 4274, TripKind::RoadOnly},  // margin -326
        {5000, 1000, 1862, 4275, TripKind::Rail},     // 4275 div 2 = 2137: margin 1
        {5000, 1000, 1863, 4275, TripKind::RoadOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.direct << " " << c.access << " " << c.egress << " " << c.rail);
        EXPECT_EQ(ClassifyTrip(c.direct, c.access, c.egress, c.rail), c.kind);
    }
}

// 1997 m falls just under the 2000 m threshold and 2007 m falls just over it.
TEST(ClassifyTripTest, DirectDistancesAroundTheBicycleThreshold) {
    TripState near = TripBetween({100, 100}, {125, 114});
    EXPECT_EQ(PlanTrip(near), TripKind::Bicycle);
    EXPECT_EQ(near.DirectDistance, 1997);
    TripState beyond = TripBetween({100, 100}, {127, 110});
    EXPECT_NE(PlanTrip(beyond), TripKind::Bicycle);
    EXPECT_EQ(beyond.DirectDistance, 2007);
}

// A trip that was never planned returns nullopt and keeps DirectDistance at 0. After PlanTrip,
// moving the origin keeps the stored junction, route and rail length. Only the access distance is
// recomputed, from the new point to junction 1, and the trip is then classified again.
TEST(ReclassifyTripTest, UsesTheCurrentPointsWithTheStoredRoute) {
    TripState unset = TripBetween({100, 100}, {300, 300});
    EXPECT_EQ(ReclassifyTrip(unset), std::nullopt);
    EXPECT_EQ(unset.DirectDistance, 0);

    TripState trip = TripBetween({160, 690}, {470, 160});
    PlanTrip(trip);
    trip.OriginPoint = {400, 300};
    EXPECT_EQ(ReclassifyTrip(trip), TripKind::RoadOnly);
    EXPECT_EQ(trip.OriginJunction, 1);
    EXPECT_EQ(trip.RouteCount, 12);
    EXPECT_EQ(trip.RailLength, 47308);
    EXPECT_EQ(trip.AccessDistance, MapDistance(400, 300, JunctionX[1], JunctionY[1]));

    // Coinciding points: no aim point here, so no failure, just a bicycle trip.
    trip.DestinationPoint = trip.OriginPoint;
    EXPECT_EQ(ReclassifyTrip(trip), TripKind::Bicycle);
}

}  // namespace
}  // namespace kel

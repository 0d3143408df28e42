/*
 * Turns a trip's chosen end junctions into its route, rail length and distances, then classifies
 * it as bicycle, road-only or rail. PlanTrip runs the steps in order: junction selection, route
 * lookup, measuring and classifying. Each step reads fields that the step before it set.
 * ReclassifyTrip reruns only the measuring and classifying, and keeps the junctions and route
 * already stored.
 */
#include "trip_classification.h"

#include "end_junction.h"
#include "junction_network.h"

namespace kel {

void ExpandRoute(TripState& trip, int originJunction, int destinationJunction) {
    const std::string_view route = TheRouteTable().Lookup(originJunction, destinationJunction);
    // Each junction takes two characters, so "0102" gives a RouteCount of 2.
    trip.RouteCount = static_cast<int>(route.size() / 2);
    for (int i = 0; i < trip.RouteCount; ++i) {
        trip.RoutePath[i] = (route[2 * i] - '0') * 10 + (route[2 * i + 1] - '0');
    }
    std::int32_t railLength = 0;
    // Sums the straight distances between consecutive route junctions. A route with fewer than two
    // junctions gives 0.
    for (int k = 0; k + 1 < trip.RouteCount; ++k) {
        railLength += MapDistance(trip.RoutePath[k], trip.RoutePath[k + 1]);
    }
    trip.RailLength = railLength;
}

void MeasureDistances(TripState& trip) {
    const MapPoint o = trip.OriginPoint;
    const MapPoint d = trip.DestinationPoint;
    const int entry = trip.OriginJunction;
    const int exit = trip.DestinationJunction;
    trip.DirectDistance = MapDistance(o.x, o.y, d.x, d.y);
    trip.AccessDistance = MapDistance(o.x, o.y, JunctionX[entry], JunctionY[entry]);
    trip.EgressDistance = MapDistance(d.x, d.y, JunctionX[exit], JunctionY[exit]);
}

TripKind ClassifyTrip(std::int32_t directDistance, std::int32_t accessDistance,
                      std::int32_t egressDistance, std::int32_t railLength) {
    if (directDistance < BicycleThreshold) return TripKind::Bicycle;
    // Only half the rail length counts, with integer division. For example, direct 5000, access
    // 800, egress 700 and rail 6000 give 5000 − (1500 + 3000) = 500, which makes the trip a rail
    // trip.
    const std::int32_t margin = directDistance - (accessDistance + egressDistance + railLength / 2);
    return margin <= 0 ? TripKind::RoadOnly : TripKind::Rail;
}

namespace {

TripKind Classify(const TripState& trip) {
    return ClassifyTrip(trip.DirectDistance, trip.AccessDistance, trip.EgressDistance,
                        trip.RailLength);
}

}  // namespace

TripKind PlanTrip(TripState& trip) {
    SelectEndJunctions(trip);
    ExpandRoute(trip, trip.OriginJunction, trip.DestinationJunction);
    MeasureDistances(trip);
    return Classify(trip);
}

std::optional<TripKind> ReclassifyTrip(TripState& trip) {
    // A junction of 0 means no selection has happened yet.
    if (trip.OriginJunction == 0 || trip.DestinationJunction == 0) return std::nullopt;
    MeasureDistances(trip);
    return Classify(trip);
}

}  // namespace kel

// The one record of the current trip: what the user picked, what "Show Route" chose and
// measured, and the figures last computed. Everything starts at zero.
#pragma once

#include <array>
#include <cstdint>

#include "route_table.h"
#include "trip_types.h"

namespace kel {

struct TripState {
    MapPoint OriginPoint;
    MapPoint DestinationPoint;
    bool OriginSet = false;
    bool DestinationSet = false;

    // 0 until the first successful end-junction selection; junctions are 1..57.
    int OriginJunction = 0;
    int DestinationJunction = 0;

    // RoutePath[0] is the route's first junction. Positions at and beyond RouteCount may
    // still hold an earlier route's junctions; nothing reads them.
    std::array<int, kMaxRouteJunctions> RoutePath{};
    int RouteCount = 0;
    std::int32_t RailLength = 0;

    std::int32_t DirectDistance = 0;
    std::int32_t AccessDistance = 0;
    std::int32_t EgressDistance = 0;

    std::int32_t RoadLength = 0;
    std::int32_t CarTravelTime = 0;
    std::int32_t KelTravelTime = 0;
    std::int32_t MaxiTravelTime = 0;
    std::int32_t KelOnLineTime = 0;
    std::int32_t CarEnergy = 0;
    std::int32_t KelEnergy = 0;
    std::int32_t MaxiEnergy = 0;
};

// A fresh trip with both ends picked, as after two presses on the map.
inline TripState PickedTrip(MapPoint origin, MapPoint destination) {
    TripState trip;
    trip.OriginPoint = origin;
    trip.OriginSet = true;
    trip.DestinationPoint = destination;
    trip.DestinationSet = true;
    return trip;
}

}  // namespace kel

// Choice of the junctions where a trip enters and leaves the rail network: near the end
// point, and also toward the other end point, so the trip does not start by heading away.
#pragma once

#include <cstdint>

#include "trip_state.h"

namespace kel {

inline constexpr std::int32_t AimDistance = 33;
inline constexpr std::int32_t ScoreSentinel = 100000;

// The junction chosen for end point p, given the other end point q and the rounded pixel
// distance between them. distance 0 raises "Invalid floating point operation".
// The point 33 pixels from p toward q (beyond q when they are closer than that).
MapPoint AimPoint(MapPoint p, MapPoint q, std::int32_t distance);

int ChooseEndJunction(MapPoint p, MapPoint q, std::int32_t distance);

// Sets OriginJunction, then DestinationJunction, from the two stored points. When the
// points coincide it fails before changing either junction.
void SelectEndJunctions(TripState& trip);

}  // namespace kel

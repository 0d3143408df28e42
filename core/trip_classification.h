// Route expansion, the trip's distances and its classification.
#pragma once

#include <cstdint>
#include <optional>

#include "trip_state.h"

namespace kel {

inline constexpr std::int32_t BicycleThreshold = 2000;

// Looks up the route between the two junctions and sets RoutePath, RouteCount and
// RailLength. Positions beyond the new RouteCount keep what they held.
void ExpandRoute(TripState& trip, int originJunction, int destinationJunction);

// DirectDistance, AccessDistance and EgressDistance from the stored points and junctions.
void MeasureDistances(TripState& trip);

TripKind ClassifyTrip(std::int32_t directDistance, std::int32_t accessDistance,
                      std::int32_t egressDistance, std::int32_t railLength);

// The computing steps of "Show Route" before anything is drawn: choose the end junctions,
// expand the route, measure and classify. Raises when the two points coincide.
TripKind PlanTrip(TripState& trip);

// The computing steps of a recalculation: the distances for the points as they are now,
// with the junctions and route of the last "Show Route", and their classification. Empty
// when no "Show Route" has chosen junctions yet; nothing is then read or changed.
std::optional<TripKind> ReclassifyTrip(TripState& trip);

}  // namespace kel

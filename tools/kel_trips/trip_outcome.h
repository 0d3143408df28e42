// One trip through the computing steps of "Show Route", with everything they left behind:
// the trip record, the kind, the texts written in order and the failure that stopped them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assumptions.h"
#include "core/text_sink.h"
#include "core/trip_state.h"

namespace kel::trips {

struct WrittenText {
    OutputField field;
    std::string text;
};

struct TripOutcome {
    TripState trip;
    std::optional<TripKind> kind;  // empty when planning failed
    std::vector<WrittenText> writes;
    std::optional<std::string> failure;

    bool Wrote(OutputField field) const;
};

// Plans the trip from a fresh record and, for a road-only or rail trip, computes the
// figures. A failure is part of the outcome, not an exception.
TripOutcome CalculateTrip(MapPoint origin, MapPoint destination, const AssumptionSet& assumptions);

std::string_view KindName(TripKind kind);

// The route between the trip's chosen junctions; empty when they are the same junction.
std::string_view RouteOf(const TripState& trip);

}  // namespace kel::trips

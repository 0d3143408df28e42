// One row of kel-trips's output: a trip's outcome and, in a sweep, the swept parameter's
// value it was computed at.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/trip_outcome.h"

namespace kel::trips {

struct TripRow {
    TripOutcome outcome;
    // The swept parameter's name and its value for this row, in a sweep; name empty else.
    std::string_view sweptName;
    std::int32_t sweptValue = 0;
    // In a matrix run, the ids of the origin and destination zones; empty otherwise.
    std::string_view originId, destinationId;
    bool matrix = false;
};

}  // namespace kel::trips

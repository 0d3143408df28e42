// The figures a trip's texts show, as numbers. Light on purpose: the chart window's module
// includes it and must not pull in the core's arithmetic.
#pragma once

#include <cstdint>
#include <optional>

namespace kel {

// A figure is empty where no text shows it: the calculation stopped before it, the trip
// is a bicycle trip, or (the kel's time on the line) the trip does not use the rail.
struct TripFigures {
    std::optional<std::int32_t> carMinutes, kelMinutes, maxiMinutes, kelOnLineMinutes;
    std::optional<std::int32_t> carMillilitres, kelMillilitres, maxiMillilitres;
};

}  // namespace kel

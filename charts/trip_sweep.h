// The figures of one trip at every value of one swept assumption: what a sensitivity chart
// draws. Computed by the core exactly as "Show Route" and kel-trips compute them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/assumptions.h"
#include "core/trip_types.h"
#include "frontend/trip_figures.h"

namespace kel::charts {

// The figures at one value; a figure is empty where the calculation stopped before it.
struct SweepPoint : TripFigures {
    std::int32_t value = 0;
    std::string failure;  // empty when every figure was computed
};

struct TripSweep {
    Parameter parameter{};
    std::string parameterName;     // as kel-trips and kel-chart name it
    std::string parameterCaption;  // as its field's caption reads
    std::int32_t valueInUse = 0;   // the parameter's value in the assumptions given
    MapPoint origin, destination;
    TripKind kind = TripKind::Bicycle;
    int entryJunction = 0, exitJunction = 0;
    std::int32_t roadMetres = 0, railMetres = 0;
    std::string planFailure;  // set when the trip itself cannot be planned
    std::vector<SweepPoint> points;
    // The figures at the value in use, whether or not it is among the values swept.
    std::optional<SweepPoint> inUse;
};

// The trip from origin to destination under the assumptions, with the parameter set to
// each of the values in turn. A bicycle trip, or one that cannot be planned, has no points
// and no figures in use.
TripSweep SweepTrip(MapPoint origin, MapPoint destination, const AssumptionSet& assumptions,
                    Parameter parameter, const std::vector<std::int32_t>& values);

}  // namespace kel::charts

// A reach map's values as CSV: one row a point of the picture, row by row from the top
// left, with the point, the trip's kind, its figures as kel-trips names them, the
// measure's value in a column named after the measure, and the failure, if any.
#pragma once

#include <string>

#include "charts/reach_measure.h"
#include "core/assumptions.h"
#include "core/trip_types.h"

namespace kel::charts {

std::string ReachCsv(MapPoint origin, const AssumptionSet& assumptions, ReachMeasure measure,
                     int width, int height, int threads = 0);

}  // namespace kel::charts

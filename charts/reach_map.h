// A reach map: from one origin, the measure of the trip to every point of the map
// picture, as "Show Route" computes each one. The rows are independent, so any share of
// them can be computed on its own (a thread, a web worker) and the map put together.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "charts/reach_measure.h"
#include "core/assumptions.h"
#include "core/trip_types.h"

namespace kel::charts {

struct ReachMap {
    MapPoint origin;
    ReachMeasure measure = ReachMeasure::KelMinutesSaved;
    int width = 0, height = 0;
    std::vector<ReachValue> values;  // row by row from the top left

    const ReachValue& At(int x, int y) const {
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The measure of the trips from origin to every point of rows [firstRow, firstRow +
// rowCount) of a map width points wide, into out (rowCount × width values).
void ComputeReachRows(MapPoint origin, const AssumptionSet& assumptions, ReachMeasure measure,
                      int width, int firstRow, int rowCount, ReachValue* out);

struct ReachProgress {
    // Told the number of rows done so far, from the computing threads, now and then.
    std::function<void(int rowsDone)> rowsDone;
    // Set to stop early; the map is then incomplete and should be dropped.
    const std::atomic<bool>* cancel = nullptr;
};

// The whole map of the given size, on threads threads (0: one per processor core).
ReachMap ComputeReachMap(MapPoint origin, const AssumptionSet& assumptions, ReachMeasure measure,
                         int width, int height, int threads = 0,
                         const ReachProgress& progress = {});

}  // namespace kel::charts

/*
 * Fills a ReachMap with the measure of the trip from the origin to each point. ComputeReachMap
 * hands out rows from an atomic counter to the calling thread and its helpers, and each writes its
 * own slice of values through ComputeReachRows.
 */
#include "charts/reach_map.h"

#include <algorithm>
#include <thread>

#include "core/figures.h"
#include "frontend/trip_outcome.h"

namespace kel::charts {

// out must have room for rowCount × width values, written in row order; the terms are built once
// per call.
void ComputeReachRows(MapPoint origin, const AssumptionSet& assumptions, ReachMeasure measure,
                      int width, int firstRow, int rowCount, ReachValue* out) {
    const FigureTerms terms(assumptions);
    TripOutcome outcome;
    for (int y = firstRow; y < firstRow + rowCount; ++y) {
        for (int x = 0; x < width; ++x) {
            CalculateTrip(origin, MapPoint{x, y}, terms, /*withTexts=*/false, outcome);
            *out++ = MeasureOf(measure, outcome);
        }
    }
}

ReachMap ComputeReachMap(MapPoint origin, const AssumptionSet& assumptions, ReachMeasure measure,
                         int width, int height, int threads, const ReachProgress& progress) {
    ReachMap map{origin, measure, width, height, {}};
    map.values.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // More threads than rows would have nothing to do; a height of 0 or less still leaves one.
    threads = std::min(threads, std::max(height, 1));

    // Rows are handed out one at a time, so the threads finish together whatever the
    // cost of a row.
    std::atomic<int> nextRow{0};
    std::atomic<int> rowsDone{0};
    auto work = [&] {
        for (int row = nextRow++; row < height; row = nextRow++) {
            // Cancel is checked before each row; rows not reached keep the default value, whose
            // state is Failed.
            if (progress.cancel != nullptr && progress.cancel->load(std::memory_order_relaxed))
                return;
            ComputeReachRows(origin, assumptions, measure, width, row, 1,
                             map.values.data() + static_cast<std::size_t>(row) * width);
            const int done = ++rowsDone;
            // Called from whichever worker finished the row, so the callback must cope with
            // several threads.
            if (progress.rowsDone) progress.rowsDone(done);
        }
    };
    std::vector<std::thread> helpers;
    for (int k = 1; k < threads; ++k) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
    return map;
}

}  // namespace kel::charts

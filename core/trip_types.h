// A point picked on the map and the three kinds of trip: plain types that code outside
// the calculation (a chart, say) can use without taking in the arithmetic.
#pragma once

#include <cstdint>

namespace kel {

struct MapPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(MapPoint a, MapPoint b) { return a.x == b.x && a.y == b.y; }
};

enum class TripKind { Bicycle, RoadOnly, Rail };

}  // namespace kel

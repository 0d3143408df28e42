// The rail network's junctions: their map positions, the links between them and the
// one distance measure of the system.
#pragma once

#include <array>
#include <cstdint>

#include "extended.h"
#include "rounded_root.h"

namespace kel {

inline constexpr int kJunctionCount = 57;
inline constexpr int kLinkCount = 77;

// Pixel position of each junction's mark on the map picture, indexed 1..57. Index 0 is
// no junction; its entries are 0 and are never read for a trip.
extern const std::array<std::int32_t, kJunctionCount + 1> JunctionX;
extern const std::array<std::int32_t, kJunctionCount + 1> JunctionY;

struct RouteLink {
    int from;
    int to;
};

// The 77 undirected rail links; the route table only ever steps along these.
extern const std::array<RouteLink, kLinkCount> RouteLinks;

// 69.7 metres per map pixel, as the nearest extended value.
inline const Extended MetresPerPixel = Extended::Ratio(697, 10);

// Straight distance between two map points in whole metres.
std::int32_t MapDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Straight distance between two junctions (1..57) in whole metres.
std::int32_t MapDistance(int junction1, int junction2);

// The square of the straight pixel distance between two points, exact. Squares are taken in
// 64 bits: the batch calculator accepts coordinates up to 32767, where a 32-bit sum of
// squares would only just fit, and a window may report larger.
inline std::int64_t SquaredPixelDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                         std::int32_t y2) {
    const std::int64_t dx = std::int64_t{x1} - x2;
    const std::int64_t dy = std::int64_t{y1} - y2;
    return dx * dx + dy * dy;
}

// Rounded straight pixel distance between two points: no scale applied. End-junction
// choice takes over two hundred of these a trip, so it is inline, and the integer path gives
// the same result as the extended one at a fraction of the cost.
inline std::int32_t PixelDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2) {
    const std::int64_t squared = SquaredPixelDistance(x1, y1, x2, y2);
    if (static_cast<std::uint64_t>(squared) <= kRoundedRootLimit) {
        return RoundedSquareRoot(static_cast<std::uint64_t>(squared));
    }
    return Round(Sqrt(Extended(squared)));
}

}  // namespace kel

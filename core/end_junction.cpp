#include "end_junction.h"

#include "junction_network.h"

namespace kel {
namespace {

std::int32_t AimOffset(std::int32_t difference, std::int32_t distance) {
    return Round(Extended(std::int64_t{AimDistance} * difference) / Extended(distance));
}

}  // namespace

MapPoint AimPoint(MapPoint p, MapPoint q, std::int32_t distance) {
    const std::int32_t ax = p.x + AimOffset(q.x - p.x, distance);
    const std::int32_t ay = p.y + AimOffset(q.y - p.y, distance);
    return {ax, ay};
}

int ChooseEndJunction(MapPoint p, MapPoint q, std::int32_t distance) {
    const MapPoint aim = AimPoint(p, q, distance);
    std::int32_t best = ScoreSentinel;
    // Scores of any point the program accepts stay far below the sentinel, so junction 1
    // always displaces it; starting from 1 keeps the result a junction regardless.
    int chosen = 1;
    for (int i = 1; i <= kJunctionCount; ++i) {
        const std::int32_t toPoint = PixelDistance(JunctionX[i], JunctionY[i], p.x, p.y);
        const std::int32_t toAim = PixelDistance(JunctionX[i], JunctionY[i], aim.x, aim.y);
        const std::int32_t score = toPoint + toAim;
        if (score < best) {
            best = score;
            chosen = i;
        }
    }
    return chosen;
}

void SelectEndJunctions(TripState& trip) {
    const MapPoint o = trip.OriginPoint;
    const MapPoint d = trip.DestinationPoint;
    const std::int32_t distance = PixelDistance(d.x, d.y, o.x, o.y);
    trip.OriginJunction = ChooseEndJunction(o, d, distance);
    trip.DestinationJunction = ChooseEndJunction(d, o, distance);
}

}  // namespace kel

#include "end_junction.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "junction_candidates.h"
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

namespace {

// Whether a junction at squared distances n1 and n2 from the point and the aim point
// cannot score below best, decided in integers. Its score is a sum of two distances each
// rounded by at most half a pixel, so it is at least sqrt(n1) + sqrt(n2) - 1, and with s
// the smaller and m the larger of the two, (sqrt(n1) + sqrt(n2))^2 = m + s + 2 sqrt(m s)
// >= m + 3 s. So when m + 3 s >= (best + 1)^2 the score is at least best and the junction
// would not displace the one chosen so far.
bool CannotScoreBelow(std::int64_t n1, std::int64_t n2, std::int32_t best) {
    const std::int64_t smaller = n1 < n2 ? n1 : n2;
    const std::int64_t larger = n1 < n2 ? n2 : n1;
    const std::int64_t bound = std::int64_t{best} + 1;
    return larger + 3 * smaller >= bound * bound;
}

// A junction's score: its rounded pixel distance from the point plus that from the aim.
std::int32_t Score(MapPoint p, MapPoint aim, int junction) {
    const std::int32_t toPoint = PixelDistance(JunctionX[junction], JunctionY[junction], p.x, p.y);
    const std::int32_t toAim =
        PixelDistance(JunctionX[junction], JunctionY[junction], aim.x, aim.y);
    return toPoint + toAim;
}

}  // namespace

int ChooseEndJunction(MapPoint p, MapPoint q, std::int32_t distance) {
    const MapPoint aim = AimPoint(p, q, distance);
    // Only junctions that can be chosen for p are scored: the others score above the
    // lowest score, so leaving them out changes neither the lowest score nor the first
    // junction that has it.
    const JunctionSet candidates = CandidateJunctions(p);
    // Filled for the candidates only, and only those are read.
    std::array<std::int64_t, kJunctionCount + 1> toPoint;
    std::array<std::int64_t, kJunctionCount + 1> toAim;
    int nearest = 1;
    std::int64_t nearestSquared = INT64_MAX;
    for (JunctionSet rest = candidates; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        toPoint[i] = SquaredPixelDistance(p.x, p.y, JunctionX[i], JunctionY[i]);
        toAim[i] = SquaredPixelDistance(aim.x, aim.y, JunctionX[i], JunctionY[i]);
        if (toPoint[i] < nearestSquared) {
            nearestSquared = toPoint[i];
            nearest = i;
        }
    }
    // The junction nearest the point scores close to the best, so its score bounds the
    // minimum from above from the start. The choice is the first junction with the lowest
    // score, so a junction that must score above the bound cannot be it and is skipped; one
    // that may tie the bound stays in.
    const std::int32_t bound = Score(p, aim, nearest);
    std::int32_t best = ScoreSentinel;
    // Scores of any point the program accepts stay far below the sentinel, so junction 1
    // always displaces it; starting from 1 keeps the result a junction regardless.
    int chosen = 1;
    for (JunctionSet rest = candidates; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        // Only a strictly lower score displaces the junction chosen so far.
        if (CannotScoreBelow(toPoint[i], toAim[i], std::min(best, bound + 1))) continue;
        const std::int32_t score = Score(p, aim, i);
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

// The junctions that end-junction choice can pick for a point, looked up by the point's
// place on the map instead of scoring all 57 junctions for every trip.
#pragma once

#include <cstdint>

#include "trip_state.h"

namespace kel {

// Bit i stands for junction i (1 to 57).
using JunctionSet = std::uint64_t;

inline constexpr JunctionSet kAllJunctions = (JunctionSet{1} << 58) - 2;

// The aim point lies less than 48 pixels from its end point: 33 times the ratio of the
// exact to the rounded distance between the two end points, which is largest (the square
// root of 2) for two points a diagonal step apart, plus at most the square root of 1/2 for
// the rounding of its coordinates.
inline constexpr std::int64_t kAimReach = 48;

// A set holding every junction that can be chosen for the point, whatever the other end
// point: all junctions for points off the map's grid.
//
// Why the chosen junction J lies within d* + kAimReach + 1 of the point p, d* being the
// distance of the junction J* nearest p, a the aim point and e < kAimReach its distance
// from p: each score is a sum of two distances rounded by at most 1/2 each, so
// score(J) >= d(J,p) + d(J,a) - 1 >= 2 d(J,p) - e - 1 and score(J*) <= 2 d* + e + 1. The
// chosen J (and every junction tying with it) scores at most score(J*), which gives
// d(J,p) <= d* + e + 1. A cell of the grid keeps every junction closer to the cell than
// D + kAimReach + 1, where D bounds d* over the cell's points: the distance from any one
// junction to the cell's farthest corner.
JunctionSet CandidateJunctions(MapPoint p);

}  // namespace kel

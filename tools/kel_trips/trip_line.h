// One line of trip input: the two points it names, or that it names none, or why it
// cannot be read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/trip_state.h"

namespace kel::trips {

inline constexpr std::int32_t kMaxCoordinate = 32767;

enum class LineKind { Skipped, Trip, Malformed };

struct TripLine {
    LineKind kind = LineKind::Skipped;
    MapPoint origin;
    MapPoint destination;
    std::string problem;  // why a malformed line cannot be read
};

// A coordinate as a trip line reads it: a decimal integer from 0 to kMaxCoordinate, a sign
// allowed either way ("+5", "-0"). Empty when read into value; otherwise what is wrong with
// it ("is not an integer", "is out of range 0 to 32767").
inline constexpr std::string_view kCoordinateOutOfRange = "is out of range 0 to 32767";
std::string_view ParseCoordinate(std::string_view text, std::int32_t& value);

// "OX OY DX DY", the values separated by blanks or by one comma with optional blanks
// around it. Blank lines and "#" comments are skipped; a trailing CR is ignored.
TripLine ParseTripLine(std::string_view line);

}  // namespace kel::trips

// The zones of a matrix run: a CSV file with the header "id,x,y" and one zone a row, an id
// (any text without a comma, up to 64 characters, each id once) and the zone's map point,
// its coordinates read as the trip lines read them.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "core/trip_types.h"

namespace kel::trips {

inline constexpr std::size_t kMaxZoneIdLength = 64;

struct Zone {
    std::string id;
    MapPoint point;
};

struct ZoneFile {
    std::vector<Zone> zones;
    std::string error;  // "line N: ..." for the first line that cannot be read; empty else
};

// Reads the whole file; the first problem ends the reading. Blank lines are skipped; a CR
// at the end of a line and a UTF-8 byte-order mark at the start are ignored, as in trip
// input; a line longer than 4096 bytes is reported without being read.
ZoneFile ReadZones(std::istream& input);

}  // namespace kel::trips

// The table as JSON lines: one object a trip, with the columns as keys (absent values as
// null) and the texts the calculation wrote, in order, as [field, text] pairs.
#pragma once

#include <string>
#include <string_view>

#include "kel_trips/trip_row.h"

namespace kel::trips {

// One trip's object with its line end.
void AppendJsonRow(std::string& line, const TripRow& row);

// text as a quoted JSON string; bytes from 0x80 up pass through unchanged.
void AppendJsonString(std::string& line, std::string_view text);

}  // namespace kel::trips

// The table as comma-separated values: a header row, then one row a trip. A field that
// holds a comma, a quote or a line break is quoted, with quotes doubled.
#pragma once

#include <string>
#include <string_view>

#include "kel_trips/trip_row.h"

namespace kel::trips {

// The header row with its line end; a sweep's parameter name heads it when given, then, in
// a matrix run, origin and destination.
std::string CsvHeader(std::string_view sweptName = {}, bool matrix = false);

// One trip's row with its line end; absent values are empty fields.
void AppendCsvRow(std::string& line, const TripRow& row);

void AppendCsvField(std::string& line, std::string_view text);

}  // namespace kel::trips

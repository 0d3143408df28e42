/*
 * Parses a CSV of zones into a ZoneFile and stops at the first problem. ReadZones takes lines from
 * a LineReader, strips a trailing CR and skips blank lines. The first non-blank line must be
 * exactly "id,x,y". Each later line goes to ReadZone, which splits it on exactly two commas,
 * checks the id and parses both coordinates before it fills the zone. A map from id to line number
 * catches duplicates and names the earlier line.
 */
#include "kel_trips/zone_file.h"

#include <unordered_map>

#include "kel_trips/echoed_text.h"
#include "kel_trips/line_reader.h"
#include "kel_trips/trip_line.h"

namespace kel::trips {
namespace {

std::string_view WithoutLineEnd(std::string_view line) {
    // Only one trailing CR is removed, so CRLF line ends read the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool Blank(std::string_view line) {
    // An empty line, or one of only spaces and tabs, counts as blank. Other whitespace does not.
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string AtLine(std::size_t number, const std::string& problem) {
    return "line " + std::to_string(number) + ": " + problem;
}

// The zone of one row, or the problem with it.
std::string ReadZone(std::string_view line, Zone& zone) {
    const std::size_t first = line.find(',');
    // With no first comma, second stays npos and the check below rejects the row.
    const std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    // Exactly two commas are needed: "a,1,2" passes, while "a,1" and "a,1,2,3" both stop here.
    if (second == std::string_view::npos || line.find(',', second + 1) != std::string_view::npos) {
        return "expected id,x,y: " + EchoedText(line);
    }
    const std::string_view id = line.substr(0, first);
    if (id.empty()) return "the id is empty";
    // The length is counted in bytes, since it is the view's size.
    if (id.size() > kMaxZoneIdLength) {
        return "the id is longer than " + std::to_string(kMaxZoneIdLength) + " characters";
    }
    const std::string_view x = line.substr(first + 1, second - first - 1);
    const std::string_view y = line.substr(second + 1);
    // On a failure the caller discards the zone, so a coordinate already stored in it is never
    // used.
    if (const std::string_view problem = ParseCoordinate(x, zone.point.x); !problem.empty()) {
        return "x " + std::string(problem) + ": " + EchoedText(x);
    }
    if (const std::string_view problem = ParseCoordinate(y, zone.point.y); !problem.empty()) {
        return "y " + std::string(problem) + ": " + EchoedText(y);
    }
    // The id is copied only after both coordinates have parsed.
    zone.id = std::string(id);
    return {};
}

}  // namespace

ZoneFile ReadZones(std::istream& input) {
    ZoneFile file;
    LineReader lines(input);
    std::unordered_map<std::string, std::size_t> seen;  // id → its line
    std::string_view line;
    // Counts every line returned, including blank lines and the header, so the reported numbers
    // match the file.
    std::size_t number = 0;
    bool header = false;
    for (auto result = lines.Next(line); result != LineReader::Result::End;
         result = lines.Next(line)) {
        ++number;
        if (result == LineReader::Result::TooLong) {
            file.error = AtLine(number, "longer than " + std::to_string(kMaxLineBytes) + " bytes");
            return file;
        }
        line = WithoutLineEnd(line);
        if (Blank(line)) continue;
        if (!header) {
            if (line != "id,x,y") {
                file.error = AtLine(number, "expected the header id,x,y, got " + EchoedText(line));
                return file;
            }
            header = true;
            continue;
        }
        Zone zone;
        if (std::string problem = ReadZone(line, zone); !problem.empty()) {
            file.error = AtLine(number, problem);
            return file;
        }
        const auto [earlier, added] = seen.emplace(zone.id, number);
        if (!added) {
            file.error = AtLine(number, "the id '" + EchoedText(zone.id) + "' is also on line " +
                                            std::to_string(earlier->second));
            return file;
        }
        file.zones.push_back(std::move(zone));
    }
    if (lines.Failed()) {
        file.error = "cannot be read";
    } else if (!header) {
        file.error = AtLine(number + 1, "expected the header id,x,y");
    }
    return file;
}

}  // namespace kel::trips

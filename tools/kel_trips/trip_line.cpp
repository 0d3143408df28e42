#include "kel_trips/trip_line.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "kel_trips/echoed_text.h"

namespace kel::trips {
namespace {

constexpr int kValuesPerTrip = 4;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

TripLine Malformed(std::string problem) {
    TripLine line;
    line.kind = LineKind::Malformed;
    line.problem = std::move(problem);
    return line;
}

std::string ValueProblem(std::size_t position, std::string_view what, std::string_view text) {
    return "value " + std::to_string(position) + " " + std::string(what) + ": " + EchoedText(text);
}

struct SplitValues {
    std::array<std::string_view, kValuesPerTrip> values;
    std::size_t count = 0;
    std::size_t emptyPosition = 0;  // 1-based; 0 when no value is empty
};

// Reads values up to the next blank or comma. A comma with only blanks before the next
// comma or the end of the line leaves an empty value, which is reported rather than
// silently closed up, so a missing coordinate never shifts the others.
SplitValues Split(std::string_view text) {
    SplitValues split;
    std::size_t i = 0;
    while (true) {
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]) && text[i] != ',') ++i;
        const std::string_view value = text.substr(start, i - start);
        ++split.count;
        if (value.empty()) {
            split.emptyPosition = split.count;
            return split;
        }
        if (split.count <= kValuesPerTrip) split.values[split.count - 1] = value;
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i == text.size()) return split;
        if (text[i] == ',') {
            ++i;
            while (i < text.size() && IsBlank(text[i])) ++i;
        }
    }
}

std::string ReadCoordinate(std::string_view text, std::size_t position, std::int32_t& value) {
    const std::string_view problem = ParseCoordinate(text, value);
    if (problem.empty()) return {};
    return ValueProblem(position, problem, text);
}

using Coordinates = std::array<std::int32_t, kValuesPerTrip>;

TripLine TripOf(const Coordinates& coordinates) {
    TripLine line;
    line.kind = LineKind::Trip;
    line.origin = {coordinates[0], coordinates[1]};
    line.destination = {coordinates[2], coordinates[3]};
    return line;
}

TripLine ReadTrip(const SplitValues& split) {
    Coordinates coordinates{};
    for (std::size_t k = 0; k < kValuesPerTrip; ++k) {
        std::string problem = ReadCoordinate(split.values[k], k + 1, coordinates[k]);
        if (!problem.empty()) return Malformed(std::move(problem));
    }
    return TripOf(coordinates);
}

// Reads one coordinate of plain digits at `at`, leaving `at` after it; false when there
// is none or it has more digits than any coordinate can.
bool ReadPlainCoordinate(const char*& at, const char* end, std::int32_t& value) {
    constexpr int kMostDigits = 5;
    const char* const start = at;
    std::int32_t number = 0;
    while (at != end && *at >= '0' && *at <= '9' && at - start < kMostDigits) {
        number = number * 10 + (*at - '0');
        ++at;
    }
    if (at == start || (at != end && *at >= '0' && *at <= '9')) return false;
    value = number;
    return true;
}

// The common shape of a trip line, four coordinates of plain digits separated by single
// spaces, read without splitting it first. Any other shape, or a value out of range, is
// left to the full reading, so this gives the same trips and never a report of its own.
bool ReadPlainTrip(std::string_view line, TripLine& trip) {
    Coordinates coordinates{};
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    for (std::size_t k = 0; k < kValuesPerTrip; ++k) {
        if (k > 0 && (at == end || *at++ != ' ')) return false;
        if (!ReadPlainCoordinate(at, end, coordinates[k]) || coordinates[k] > kMaxCoordinate) {
            return false;
        }
    }
    if (at != end) return false;
    trip = TripOf(coordinates);
    return true;
}

}  // namespace

std::string_view ParseCoordinate(std::string_view text, std::int32_t& value) {
    std::int64_t number = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (text.empty() || stop != end || error == std::errc::invalid_argument) {
        return "is not an integer";
    }
    if (error == std::errc::result_out_of_range || number < 0 || number > kMaxCoordinate) {
        return kCoordinateOutOfRange;
    }
    value = static_cast<std::int32_t>(number);
    return {};
}

TripLine ParseTripLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TripLine plain; ReadPlainTrip(line, plain)) return plain;
    const std::string_view text = TrimBlanks(line);
    if (text.empty() || text.front() == '#') return {};
    const SplitValues split = Split(text);
    if (split.emptyPosition != 0) {
        return Malformed("value " + std::to_string(split.emptyPosition) + " is empty");
    }
    if (split.count != kValuesPerTrip) {
        return Malformed("expected " + std::to_string(kValuesPerTrip) + " values, found " +
                         std::to_string(split.count));
    }
    return ReadTrip(split);
}

}  // namespace kel::trips

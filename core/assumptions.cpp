/*
 * Holds the parameter table with each parameter's names, captions, units, ranges and defaults, the
 * lookups into it, and the parsing of field text. ParseFieldText skips leading spaces, then reads
 * hexadecimal after a prefix or else a signed decimal, failing if anything is left over.
 * FieldValue falls back to the minimum on failure. CommittedText and SteppedText build on it with
 * Clamp to produce the text a field shows after it is edited or stepped.
 */
#include "assumptions.h"

#include <charconv>
#include <limits>

namespace kel {

using P = Parameter;

// InfoOf indexes this array by the enum's value, so each entry must stay at the position of its
// parameter.
const std::array<ParameterInfo, kParameterCount> Parameters = {{
    {P::KelRoadSpeed, "KelRoadSpeed", "SpinEdit1", "Kel Speed on Road [km/h]", "km/h", 0, 80, 40},
    {P::CarRoadSpeed, "CarRoadSpeed", "SpinEdit2", "Car Speed on Road [km/h]", "km/h", 0, 80, 40},
    {P::MaxiRoadSpeed, "MaxiRoadSpeed", "SpinEdit3", "Maxi-kel Speed on Road [km/th", "km/h", 0, 80,
     30},
    {P::RailSpeed, "RailSpeed", "SpinEdit4", "Average Speed on Rail [km/h]", "km/h", 0, 175, 120},
    {P::CarHighwaySpeed, "CarHighwaySpeed", "SpinEdit5", "Car Speed on Highway [km/h]", "km/h", 0,
     130, 50},
    {P::JunctionDelay, "JunctionDelay", "SpinEdit6", "Junction Delay [sec]", "s", 5, 60, 25},
    {P::HighwayRailFactor, "HighwayRailFactor", "SpinEdit7", "Highway/Rail factor [%]", "%", 0, 100,
     75},
    {P::MaxiDetourFactor, "MaxiDetourFactor", "SpinEdit8", "Maxi-kel Detour Factor [%]", "%", 100,
     300, 150},
    {P::MaxiFillFactor, "MaxiFillFactor", "SpinEdit9", "Maxi-kel Fill Factor [%]", "%", 0, 100, 50},
    {P::CarFillFactor, "CarFillFactor", "SpinEdit10", "Kel/Car Fill Factor [% of 4]",
     "% of 4 seats", 25, 100, 30},
    {P::KelRoadEfficiency, "KelRoadEfficiency", "SpinEdit11",
     "Kel Energy Efficiency on Road [km/l]", "km/l", 5, 100, 20},
    {P::CarRoadEfficiency, "CarRoadEfficiency", "SpinEdit12",
     "Car Energy Efficiency on Road [km/l]", "km/l", 5, 50, 12},
    {P::MaxiRoadEfficiency, "MaxiRoadEfficiency", "SpinEdit13",
     "Maxi-kel Energy Eff. on Road [km/l]", "km/l", 5, 50, 10},
    {P::KelRailEfficiency, "KelRailEfficiency", "SpinEdit14",
     "Kel Energy Efficiency on Rail [km/l]", "km/l", 10, 100, 30},
    {P::CarHighwayEfficiency, "CarHighwayEfficiency", "SpinEdit15",
     "Car Energy Efficiency on Highway [km/l]", "km/l", 5, 50, 15},
    {P::MaxiRailEfficiency, "MaxiRailEfficiency", "SpinEdit16",
     "Maxi-kel Energy Eff. on Rail [km/l]", "km/l", 5, 100, 15},
    {P::KelTrainFactor, "KelTrainFactor", "SpinEdit17", "Kel Train (5) Energy Red. Factor [%]", "%",
     30, 100, 45},
    {P::MaxiTrainFactor, "MaxiTrainFactor", "SpinEdit18", "Maxi Train (5) Energy Red. Factor [%]",
     "%", 30, 100, 40},
}};

const ParameterInfo& InfoOf(Parameter parameter) { return Parameters[static_cast<int>(parameter)]; }

// A linear search on the exact, case-sensitive name; an unknown name gives nullopt.
std::optional<Parameter> ParameterNamed(std::string_view name) {
    for (const ParameterInfo& info : Parameters) {
        if (info.name == name) return info.parameter;
    }
    return std::nullopt;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses all of text as digits of the base; empty when anything else is there or the
// value leaves 64 bits.
std::optional<std::uint64_t> ParseDigits(std::string_view text, int base) {
    // from_chars would take an empty range as an error anyway; the check keeps the rule plain.
    // Trailing characters such as a space fail the end check.
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The digits after a hexadecimal prefix (possibly none), or empty when there is no prefix.
std::optional<std::string_view> HexDigitsAfterPrefix(std::string_view text) {
    // Tried in order, so "0x" wins over a bare "x" only because it is listed first. The prefix
    // alone, as in "0x", leaves empty digits, which ParseDigits rejects.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.substr(0, prefix.size()) == prefix) return text.substr(prefix.size());
    }
    return std::nullopt;
}

std::optional<std::int32_t> ParseHexadecimal(std::string_view digits) {
    // from_chars accepts no sign or prefix of its own in base 16, so a "-" or a second
    // "0x" after the prefix fails here as it should.
    const auto value = ParseDigits(digits, 16);
    // Any 32-bit pattern is accepted and read as two's complement: "0xFFFFFFFF" gives -1, while
    // nine significant hex digits are rejected.
    if (!value || *value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The digit check rejects a second sign or a space after the sign, as in "+-5" or "- 5".
    if (text.empty() || !IsDigit(text[0])) return std::nullopt;
    const auto magnitude = ParseDigits(text, 10);
    // The negative limit is one larger, so "-2147483648" parses while "2147483648" fails.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (!magnitude || *magnitude > limit) return std::nullopt;
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseFieldText(std::string_view text) {
    // Only spaces are skipped; an all-space or empty text fails.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    if (const auto hexDigits = HexDigitsAfterPrefix(text)) return ParseHexadecimal(*hexDigits);
    return ParseDecimal(text);
}

std::int32_t FieldValue(std::string_view text, std::int32_t minimum) {
    return ParseFieldText(text).value_or(minimum);
}

std::int64_t Clamp(std::int64_t value, std::int32_t minimum, std::int32_t maximum) {
    // Equal bounds leave the value unclamped.
    if (minimum == maximum) return value;
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}

std::string CommittedText(const std::string& text, std::int32_t minimum, std::int32_t maximum) {
    const std::int32_t value = FieldValue(text, minimum);
    const std::int64_t clamped = Clamp(value, minimum, maximum);
    // Text in range is kept as typed, so "0x1E" stays hexadecimal; text out of range is replaced
    // by the clamped value in decimal.
    return clamped == value ? text : std::to_string(clamped);
}

std::string SteppedText(std::string_view text, int direction, std::int32_t minimum,
                        std::int32_t maximum) {
    // Widening to 64 bits keeps value + direction from overflowing. Stepping "80" up with a
    // maximum of 80 gives "80", and unparsable text steps from the minimum.
    const std::int64_t value = FieldValue(text, minimum);
    return std::to_string(Clamp(value + direction, minimum, maximum));
}

AssumptionSet AssumptionSet::Defaults() {
    AssumptionSet set;
    for (const ParameterInfo& info : Parameters) set.Set(info.parameter, info.defaultValue);
    return set;
}

bool TypedCharacterAccepted(char32_t typed, char32_t decimalSeparator) {
    // Carriage return is refused even though it falls in the control range below. Other C0 and C1
    // controls and DEL pass, along with digits, signs and the separator.
    if (typed == U'\r') return false;
    const bool control = typed <= 0x1F || (typed >= 0x7F && typed <= 0x9F);
    return (typed >= U'0' && typed <= U'9') || typed == U'+' || typed == U'-' ||
           typed == decimalSeparator || control;
}

}  // namespace kel

// The 18 assumptions and the rules of the field that holds each one. A field's whole
// state is its text; these functions turn a text and a range into a value, a committed
// text or a stepped text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kel {

enum class Parameter {
    KelRoadSpeed,
    CarRoadSpeed,
    MaxiRoadSpeed,
    RailSpeed,
    CarHighwaySpeed,
    JunctionDelay,
    HighwayRailFactor,
    MaxiDetourFactor,
    MaxiFillFactor,
    CarFillFactor,
    KelRoadEfficiency,
    CarRoadEfficiency,
    MaxiRoadEfficiency,
    KelRailEfficiency,
    CarHighwayEfficiency,
    MaxiRailEfficiency,
    KelTrainFactor,
    MaxiTrainFactor,
};

inline constexpr int kParameterCount = 18;

struct ParameterInfo {
    Parameter parameter;
    std::string_view name;     // e.g. "KelRoadSpeed"
    std::string_view field;    // e.g. "SpinEdit1"
    std::string_view caption;  // the label beside the field
    std::string_view unit;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t defaultValue;
};

// In field order: row k holds SpinEdit(k+1).
extern const std::array<ParameterInfo, kParameterCount> Parameters;

const ParameterInfo& InfoOf(Parameter parameter);
std::optional<Parameter> ParameterNamed(std::string_view name);

// The integer a field text stands for, or empty when the text does not convert: leading
// spaces, then a signed decimal number in the 32-bit range, or a hexadecimal one after
// "$", "x", "X", "0x" or "0X" whose value fits in 32 bits (taken as two's complement),
// and nothing after the number.
std::optional<std::int32_t> ParseFieldText(std::string_view text);

// The value rule: what a text that does not convert stands for is the field's minimum.
// The result is not brought into the range.
std::int32_t FieldValue(std::string_view text, std::int32_t minimum);

std::int64_t Clamp(std::int64_t value, std::int32_t minimum, std::int32_t maximum);

// The text a field shows after the focus leaves it: rewritten only when clamping changes
// the value, so "$1F" and "007" stay as typed.
std::string CommittedText(const std::string& text, std::int32_t minimum, std::int32_t maximum);

// The text after one step up (+1) or down (-1): the clamped neighbouring value, with no
// 32-bit wrap-around.
std::string SteppedText(std::string_view text, int direction, std::int32_t minimum,
                        std::int32_t maximum);

// The typing filter of a field: a typed character is taken when it is a decimal digit,
// "+", "-", the decimal separator of the user's regional settings, or a control character
// (U+0000 to U+001F, U+007F to U+009F) other than carriage return. Pasted text is not
// filtered.
bool TypedCharacterAccepted(char32_t typed, char32_t decimalSeparator);

// A held arrow of a field steps once when this long has passed since the press, then once
// every interval while it is held over the arrow.
inline constexpr int kSpinFirstRepeatDelayMs = 400;
inline constexpr int kSpinRepeatIntervalMs = 100;

// The values of all 18 parameters, as read for one computation.
class AssumptionSet {
public:
    static AssumptionSet Defaults();
    std::int32_t operator[](Parameter p) const { return values_[static_cast<int>(p)]; }
    void Set(Parameter p, std::int32_t value) { values_[static_cast<int>(p)] = value; }

private:
    std::array<std::int32_t, kParameterCount> values_{};
};

}  // namespace kel

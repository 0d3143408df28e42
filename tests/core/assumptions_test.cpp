/*
 * Tests the parameter table and how its numeric fields handle text. FieldValue reads typed text
 * and falls back to a given minimum. CommittedText and SteppedText, whose cases follow the same
 * reading rules, give the text a field holds after a commit or a step, and TypedCharacterAccepted
 * filters single keystrokes.
 */
#include "core/assumptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace kel {
namespace {

TEST(ParametersTest, EighteenFieldsInOrderWithSoundRanges) {
    std::set<std::string_view> names;
    for (int row = 0; row < kParameterCount; ++row) {
        const ParameterInfo& info = Parameters[row];
        SCOPED_TRACE(std::string(info.name));
        // Each row's enum value equals its index, and its field name ends in the one-based row
        // number, so row 0 is SpinEdit1.
        EXPECT_EQ(static_cast<int>(info.parameter), row);
        EXPECT_EQ(info.field, "SpinEdit" + std::to_string(row + 1));
        EXPECT_LT(info.minimum, info.maximum);
        EXPECT_GE(info.defaultValue, info.minimum);
        EXPECT_LE(info.defaultValue, info.maximum);
        EXPECT_EQ(ParameterNamed(info.name), info.parameter);
        names.insert(info.name);
    }
    EXPECT_EQ(names.size(), std::size_t{kParameterCount});
    EXPECT_EQ(ParameterNamed("Railspeed"), std::nullopt);
    EXPECT_EQ(InfoOf(Parameter::MaxiRoadSpeed).caption, "Maxi-kel Speed on Road [km/th");
    EXPECT_EQ(InfoOf(Parameter::RailSpeed).maximum, 175);
    EXPECT_EQ(AssumptionSet::Defaults()[Parameter::JunctionDelay], 25);
    EXPECT_EQ(AssumptionSet::Defaults()[Parameter::MaxiTrainFactor], 40);
}

TEST(FieldValueTest, TextToValue) {
    const struct {
        const char* text;
        std::int32_t minimum;
        std::int32_t value;
    } cases[] = {
        {"40", 0, 40},
        {"200", 0, 200},
        {"  12", 0, 12},
        {"+7", 0, 7},
        {"-7", 0, -7},
        {"010", 0, 10},
        {"-0", 3, 0},
        {"", 5, 5},
        {"   ", 5, 5},
        {"12.5", 5, 5},
        {"-", 5, 5},
        {"+", 5, 5},
        {"12 ", 5, 5},
        {"12abc", 5, 5},
        {"\t12", 5, 5},
        {"1 2", 5, 5},
        {"+-1", 5, 5},
        {"2147483647", 0, 2147483647},
        {"2147483648", 0, 0},
        {"-2147483648", 0, -2147483647 - 1},
        {"-2147483649", 0, 0},
        {"99999999999999999999", 7, 7},
        {"$1F", 0, 31},
        {"x1f", 0, 31},
        {"X1F", 0, 31},
        {"0x1F", 0, 31},
        {"0X1f", 0, 31},
        {" $10", 0, 16},
        {"$FFFFFFFF", 0, -1},
        {"$80000000", 0, -2147483647 - 1},
        {"$7FFFFFFF", 0, 2147483647},
        {"$00000000FF", 0, 255},
        {"$100000000", 9, 9},
        {"$", 9, 9},
        {"x", 9, 9},
        {"0x", 9, 9},
        {"-$1F", 9, 9},
        {"$-1", 9, 9},
        {"$1G", 9, 9},
        {"0x0x1", 9, 9},
        {"$1F ", 9, 9},
    };
    // Text that fails to read gives the minimum. Leading spaces are allowed, but trailing spaces,
    // tabs, fractions and signed hexadecimal are not. Hexadecimal is read as 32 raw bits, so
    // $FFFFFFFF is -1 and $100000000 fails. The result is not clamped: "-0" gives 0 under a
    // minimum of 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
        EXPECT_EQ(FieldValue(c.text, c.minimum), c.value);
    }
}

TEST(ClampTest, IntoTheRangeUnlessTheRangeIsEmpty) {
    EXPECT_EQ(Clamp(200, 0, 80), 80);
    EXPECT_EQ(Clamp(-7, 0, 175), 0);
    EXPECT_EQ(Clamp(40, 0, 80), 40);
    // When the minimum equals the maximum, the value passes unchanged.
    EXPECT_EQ(Clamp(200, 5, 5), 200);
}

TEST(CommittedTextTest, RewrittenOnlyWhenClampingChangesTheValue) {
    const struct {
        const char* text;
        std::int32_t minimum, maximum;
        const char* committed;
    } cases[] = {
        {"200", 0, 80, "80"},
        {"-7", 0, 175, "0"},
        {"2147483647", 0, 80, "80"},
        {"2147483648", 0, 80, "2147483648"},
        {"", 5, 60, ""},
        {"$1F", 0, 80, "$1F"},
        {"007", 0, 80, "007"},
        {"$FF", 0, 80, "80"},
        {"abc", 5, 60, "abc"},
        {" 40", 0, 80, " 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is rewritten only when the value read lies outside the range: "$FF" reads 255
        // and becomes "80". Unreadable text falls to the in-range minimum, so "abc" and
        // "2147483648" stay as typed.
        EXPECT_EQ(CommittedText(c.text, c.minimum, c.maximum), c.committed);
    }
}

TEST(SteppedTextTest, ClampedNeighbourWithoutWrapAround) {
    const struct {
        const char* text;
        int direction;
        std::int32_t minimum, maximum;
        const char* stepped;
    } cases[] = {
        {"40", +1, 0, 80, "41"},   {"40", -1, 0, 80, "39"},         {"80", +1, 0, 80, "80"},
        {"0", -1, 0, 80, "0"},     {"200", +1, 0, 80, "80"},        {"", +1, 100, 300, "101"},
        {"", -1, 100, 300, "100"}, {"2147483647", +1, 0, 80, "80"}, {"-2147483648", -1, 0, 80, "0"},
        {"$1F", +1, 0, 80, "32"},  {"abc", +1, 5, 60, "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.direction);
        // The text is read, moved by one, clamped without wrapping and written in decimal. For
        // example, "" under 100 to 300 reads 100, so -1 clamps back to "100".
        EXPECT_EQ(SteppedText(c.text, c.direction, c.minimum, c.maximum), c.stepped);
    }
}

TEST(TypingFilterTest, DigitsSignsSeparatorAndControlCharactersPass) {
    struct Case {
        char32_t typed;
        char32_t separator;
        bool accepted;
    };
    // Digits, signs, the given separator and control characters other than carriage return pass. A
    // no-break space, a digit from another script and an emoji are refused.
    const Case cases[] = {
        {U'0', U'.', true},    {U'9', U'.', true},  {U'+', U'.', true},  {U'-', U'.', true},
        {U'.', U'.', true},    {U',', U'.', false}, {U',', U',', true},  {U'.', U',', false},
        {U'a', U'.', false},   {U'$', U'.', false}, {U' ', U'.', false}, {U'\r', U'.', false},
        {U'\r', U'\r', false}, {U'\b', U'.', true}, {0x16, U'.', true},  {0x7F, U'.', true},
        {0x9F, U'.', true},    {0xA0, U'.', false}, {U'٣', U'.', false}, {0x1F600, U'.', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypedCharacterAccepted(c.typed, c.separator), c.accepted)
            << "U+" << std::hex << static_cast<std::uint32_t>(c.typed);
    }
}

}  // namespace
}  // namespace kel

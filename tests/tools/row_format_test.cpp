/*
 * Checks the kel_trips row writers against fixed expectations. WriteInteger must give, byte for
 * byte, what std::to_chars gives for the same 64-bit value. AppendCsvField must quote a field only
 * when it holds a comma, quote, LF or CR, and must double inner quotes. AppendJsonString must
 * quote the text, escape quotes, backslashes and control characters, and pass UTF-8 bytes through
 * as they are. Each case appends to an empty string, so the result is the field alone.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kel_trips/csv_row.h"
#include "kel_trips/json_row.h"
#include "kel_trips/text_append.h"

namespace kel::trips {
namespace {

struct Case {
    std::string text;
    std::string expected;
};

// 24 bytes holds any int64 in decimal, which is at most 19 digits and a minus sign. to_chars
// returns the end of what it wrote, and that end bounds the string.
std::string ByToChars(std::int64_t value) {
    char digits[24];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

std::string ByWriteInteger(std::int64_t value) {
    // WriteInteger fills a buffer of kIntegerRoom bytes and returns a pointer just past its last
    // digit, as the two-pointer string constructor needs.
    char digits[kIntegerRoom];
    return {digits, WriteInteger(digits, value)};
}

// Every length of the short path and both sides of each power of ten, where its digit
// count changes, and the values it leaves to std::to_chars.
TEST(RowFormatTest, IntegersAreWrittenAsToCharsWritesThem) {
    std::vector<std::int64_t> values = {std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max(), -1, -10};
    // Walks 1, 10, ... up to 10^18. At 10^18 the break fires, because 10^18 exceeds max/10 (about
    // 9.22e17), so power*10 never overflows. 9*10^18 still fits in int64.
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t value : {power - 1, power, power + 1, 2 * power - 1, 9 * power}) {
            values.push_back(value);
            values.push_back(-value);
        }
        if (power > std::numeric_limits<std::int64_t>::max() / 10) break;
    }
    // Every value below 100000, so each number of one to five digits is checked exhaustively.
    for (std::int64_t value = 0; value < 100'000; ++value) values.push_back(value);
    for (const std::int64_t value : values) {
        ASSERT_EQ(ByWriteInteger(value), ByToChars(value)) << value;
    }
}

TEST(RowFormatTest, CsvQuotesOnlyFieldsThatNeedIt) {
    const std::vector<Case> cases = {
        {"", ""},
        {"Floating point division by zero", "Floating point division by zero"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const Case& c : cases) {
        std::string line;
        AppendCsvField(line, c.text);
        EXPECT_EQ(line, c.expected) << c.text;
    }
}

TEST(RowFormatTest, JsonEscapesQuotesBackslashesAndControlCharacters) {
    const std::vector<Case> cases = {
        {"", R"("")"},
        {"Road: 3143 m", R"("Road: 3143 m")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"tab\tnew\nret\r", R"("tab\tnew\nret\r")"},
        {std::string("nul\0bell\a", 9), R"("nul\u0000bell\u0007")"},
        {"\x1f", R"("\u001f")"},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
    };
    for (const Case& c : cases) {
        std::string line;
        AppendJsonString(line, c.text);
        EXPECT_EQ(line, c.expected) << c.text;
    }
}

}  // namespace
}  // namespace kel::trips

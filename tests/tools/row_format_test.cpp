#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kel_trips/csv_row.h"
#include "kel_trips/json_row.h"

namespace kel::trips {
namespace {

struct Case {
    std::string text;
    std::string expected;
};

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

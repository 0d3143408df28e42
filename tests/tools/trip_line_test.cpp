/*
 * Tests ParseTripLine, which reads one text line into a TripLine whose kind is Trip (with origin
 * and destination points), Skipped, or Malformed (with a problem message). The cases fix the
 * accepted separators: spaces, tabs, commas and a trailing CR. They also fix the leading zeros and
 * plus signs that are allowed, the 0 to 32767 range, and the exact wording of each error, which
 * counts values from 1.
 */
#include "kel_trips/trip_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::trips {
namespace {

TEST(TripLineTest, ReadsTheFourValuesInEveryAcceptedLayout) {
    const std::vector<std::string> layouts = {
        "160 690 470 160",        "160,690,470,160",    "160, 690, 470, 160",
        "  160\t690  470 160 ",   "160 ,690 , 470,160", "160 690 470 160\r",
        "0160 690 470 160",       "+160 690 +470 160",  "000160 690 470 160",
        "160 690 470 0000000160",
    };
    for (const std::string& text : layouts) {
        const TripLine line = ParseTripLine(text);
        // ASSERT rather than EXPECT, because the point checks below mean nothing unless the line
        // is a Trip. The problem text is printed to show why a layout was refused.
        ASSERT_EQ(line.kind, LineKind::Trip) << text << ": " << line.problem;
        EXPECT_EQ(line.origin, (MapPoint{160, 690})) << text;
        EXPECT_EQ(line.destination, (MapPoint{470, 160})) << text;
    }
}

TEST(TripLineTest, AcceptsTheWholeCoordinateRangeWithOrWithoutASign) {
    // A plus sign is allowed even at the top of the range, and -0 reads as 0, so a minus sign is
    // refused only when the value is below zero.
    const TripLine line = ParseTripLine("0 32767 +32767 -0");
    ASSERT_EQ(line.kind, LineKind::Trip) << line.problem;
    EXPECT_EQ(line.origin, (MapPoint{0, 32767}));
    EXPECT_EQ(line.destination, (MapPoint{32767, 0}));
}

TEST(TripLineTest, SkipsBlankAndCommentLines) {
    // A line is skipped when its first non-blank character is '#', even if numbers follow it.
    for (const std::string text : {"", "   ", "\t", "\r", "# a comment", "  # 1 2 3 4", "#"}) {
        EXPECT_EQ(ParseTripLine(text).kind, LineKind::Skipped) << '"' << text << '"';
    }
}

TEST(TripLineTest, NamesWhatIsWrongWithAMalformedLine) {
    struct Case {
        std::string text;
        std::string problem;
    };
    // A 20-digit value overflows int64, yet it is reported as out of range rather than as not an
    // integer. Empty values count toward the position, so a trailing comma is value 5. A '#' after
    // the values starts no comment: "# note" adds two values, giving 6. The last case passes an
    // explicit length of 18 so that its NUL byte stays in the text.
    const std::vector<Case> cases = {
        {"160 690 470", "expected 4 values, found 3"},
        {"160 690 470 160 5", "expected 4 values, found 5"},
        {"160 690 470 16O", "value 4 is not an integer: 16O"},
        {"160 690 a 160", "value 3 is not an integer: a"},
        {"160 690.5 470 160", "value 2 is not an integer: 690.5"},
        {"+-160 690 470 160", "value 1 is not an integer: +-160"},
        {"++160 690 470 160", "value 1 is not an integer: ++160"},
        {"+ 690 470 160", "value 1 is not an integer: +"},
        {"-5 690 470 160", "value 1 is out of range 0 to 32767: -5"},
        {"160 690 40000 160", "value 3 is out of range 0 to 32767: 40000"},
        {"160 690 32768 160", "value 3 is out of range 0 to 32767: 32768"},
        {"-1 690 470 160", "value 1 is out of range 0 to 32767: -1"},
        {"160 99999999999999999999 470 160",
         "value 2 is out of range 0 to 32767: 99999999999999999999"},
        {"160,,690,470", "value 2 is empty"},
        {"160, ,690,470", "value 2 is empty"},
        {",160,690,470,160", "value 1 is empty"},
        {"160,690,470,160,", "value 5 is empty"},
        {"160 690 470 160 # note", "expected 4 values, found 6"},
        // Echoed values are cut and escaped, so the message stays one short clean line.
        {"160 690 " + std::string(1000, '7') + " 160",
         "value 3 is out of range 0 to 32767: " + std::string(40, '7') + "..."},
        {std::string("16\0\r0\xFF 690 470 160", 18),
         "value 1 is not an integer: 16\\x00\\x0D0\\xFF"},
    };
    // Every case must be Malformed, and its problem must match the expected text exactly.
    for (const Case& c : cases) {
        const TripLine line = ParseTripLine(c.text);
        EXPECT_EQ(line.kind, LineKind::Malformed) << c.text;
        EXPECT_EQ(line.problem, c.problem) << c.text;
    }
}

}  // namespace
}  // namespace kel::trips

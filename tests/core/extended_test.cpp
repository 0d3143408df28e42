/*
 * Checks the Extended number type and its free functions Round and Sqrt against exact expected
 * values. The cases cover halves rounding to the even neighbour, the 32-bit range of Round, which
 * failure each bad division or root raises, overflow from repeated growth, and constants built
 * with Extended::Ratio. Failures are caught as Failure and compared by their message text through
 * FailureOf. Each expectation therefore fixes which message a case raises, not only that a failure
 * happened.
 */
#include "core/extended.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/failure.h"

namespace kel {
namespace {

// Runs the action and returns the message of any Failure it throws, or "no failure" when it
// returns normally. Exceptions of any other type pass through to the test.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

// Each case is checked both through Ratio and through dividing two Extended values, so the two
// ways of forming a quotient must round alike. For example, 5/2 = 2.5 goes to the even 2, 7/2 =
// 3.5 goes to 4, and 2/3 is not a half and goes to the nearest value, 1.
TEST(ExtendedTest, RoundGoesToTheEvenNeighbourAtHalves) {
    const struct {
        std::int64_t numerator, denominator;
        std::int32_t rounded;
    } cases[] = {{5, 2, 2}, {3, 2, 2},  {-3, 2, -2}, {-5, 2, -2}, {1, 2, 0},
                 {7, 2, 4}, {-1, 3, 0}, {2, 3, 1},   {-2, 3, -1}, {10, 1, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numerator << "/" << c.denominator);
        EXPECT_EQ(Round(Extended::Ratio(c.numerator, c.denominator)), c.rounded);
        EXPECT_EQ(Round(Extended(c.numerator) / Extended(c.denominator)), c.rounded);
    }
}

// Round returns a 32-bit value. Both ends of the int32 range come back exactly, while 2^31 and
// -2^31 - 1 raise the overflow failure.
TEST(ExtendedTest, RoundBeyondThirtyTwoBitsOverflows) {
    EXPECT_EQ(Round(Extended(std::numeric_limits<std::int32_t>::max())), 2147483647);
    EXPECT_EQ(Round(Extended(std::numeric_limits<std::int32_t>::min())), -2147483647 - 1);
    EXPECT_EQ(FailureOf([] { Round(Extended(std::int64_t{1} << 31)); }), kOverflowMessage);
    EXPECT_EQ(FailureOf([] { Round(Extended(-(std::int64_t{1} << 31) - 1)); }), kOverflowMessage);
    // Halves at the ends go to the even neighbour: inside the range below, outside above.
    const Extended half = Extended(1) / Extended(2);
    const Extended lowest(std::numeric_limits<std::int32_t>::min());
    const Extended highest(std::numeric_limits<std::int32_t>::max());
    // -2147483648.5 lies between -2147483649 and -2147483648, and the even one of these is
    // -2147483648, so no failure is raised.
    EXPECT_EQ(Round(lowest - half), -2147483647 - 1);
    EXPECT_EQ(Round(highest - half), 2147483646);
    // 2147483647.5 rounds to the even 2147483648, which is one past the int32 maximum.
    EXPECT_EQ(FailureOf([&] { Round(highest + half); }), kOverflowMessage);
    // 2^-20 moves the value off the exact half without reaching the next integer, so the tie goes
    // away: max + 0.5 - 2^-20 rounds down to max, and min - 0.5 - 2^-20 rounds down past the
    // range.
    const Extended tiny = Extended(1) / Extended(1 << 20);
    EXPECT_EQ(Round(highest + half - tiny), 2147483647);
    EXPECT_EQ(FailureOf([&] { Round(lowest - half - tiny); }), kOverflowMessage);
}

// A nonzero dividend over zero gives the division-by-zero message, while 0/0 and the root of a
// negative number give the invalid-operation message instead.
TEST(ExtendedTest, DivisionFailuresDependOnTheDividend) {
    EXPECT_EQ(FailureOf([] { Extended(5) / Extended(0); }), kDivisionByZeroMessage);
    EXPECT_EQ(FailureOf([] { Extended(-5) / Extended(0); }), kDivisionByZeroMessage);
    EXPECT_EQ(FailureOf([] { Extended(0) / Extended(0); }), kInvalidOperationMessage);
    EXPECT_EQ(FailureOf([] { Sqrt(Extended(-1)); }), kInvalidOperationMessage);
}

// The failure must be thrown somewhere inside each loop. If a loop ran to its end, FailureOf would
// return "no failure" and the expectation would fail.
TEST(ExtendedTest, ResultsBeyondTheLargestValueOverflow) {
    EXPECT_EQ(FailureOf([] {
                  Extended big(std::numeric_limits<std::int64_t>::max());
                  for (int i = 0; i < 1000; ++i) big = big * big;
              }),
              kOverflowMessage);
    EXPECT_EQ(FailureOf([] {
                  Extended big(std::numeric_limits<std::int64_t>::max());
                  for (int i = 0; i < 100; ++i) big = big * big + big;
              }),
              kOverflowMessage);
}

// Speeds in km/h to whole metres per second: quotients ending in one half go to even, so
// the divisor must be the extended value nearest to 3.6.
TEST(ExtendedTest, KmhToMetresPerSecondAtHalves) {
    // Each km/h value is divided by the Ratio form of 3.6. For example, 9 km/h is 2.5 m/s and ties
    // to 2, 27 km/h is 7.5 m/s and goes to 8, and 40 km/h is about 11.11 m/s and goes to 11.
    const Extended kmhPerMs = Extended::Ratio(36, 10);
    const struct {
        std::int64_t kmh;
        std::int32_t ms;
    } cases[] = {{9, 2},   {27, 8},   {45, 12},  {63, 18},  {81, 22},
                 {99, 28}, {117, 32}, {135, 38}, {153, 42}, {171, 48},
                 {40, 11}, {50, 14},  {120, 33}, {30, 8},   {1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(Extended(c.kmh) / kmhPerMs), c.ms) << c.kmh << " km/h";
    }
}

TEST(ExtendedTest, ConstantsAreTheNearestExtendedValues) {
    // A double 69.7 widened to extended gives 3834 here; the nearest extended value 3833.
    EXPECT_EQ(Round(Sqrt(Extended(3025)) * Extended::Ratio(697, 10)), 3833);
    // Sqrt(25) is 5, and 5 * 69.7 = 348.5 is a tie that goes to the even 348.
    EXPECT_EQ(Round(Sqrt(Extended(25)) * Extended::Ratio(697, 10)), 348);
    // 4182 * 1.2 = 5018.4 and 2619 * 1.2 = 3142.8.
    EXPECT_EQ(Round(Extended(4182) * Extended::Ratio(12, 10)), 5018);
    EXPECT_EQ(Round(Extended(2619) * Extended::Ratio(12, 10)), 3143);
}

}  // namespace
}  // namespace kel

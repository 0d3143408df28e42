// The integer rounded square root against the extended one over its whole domain.
#include "core/rounded_root.h"

#include <gtest/gtest.h>

#include "core/extended.h"

namespace kel {
namespace {

std::int32_t ExtendedRoundedRoot(std::uint64_t n) {
    return Round(Sqrt(Extended(static_cast<std::int64_t>(n))));
}

// Both functions never decrease as n grows, and the integer one is k exactly on
// [k^2 - k + 1, k^2 + k]. So where the extended one is k at both ends of every such
// interval it is k throughout, and the two agree on every n of the domain.
TEST(RoundedSquareRootTest, AgreesWithExtendedOnEveryStep) {
    EXPECT_EQ(RoundedSquareRoot(0), 0);
    EXPECT_EQ(ExtendedRoundedRoot(0), 0);
    for (std::uint64_t k = 1;; ++k) {
        const std::uint64_t first = k * k - k + 1;
        if (first > kRoundedRootLimit) break;
        const std::uint64_t last = std::min(k * k + k, kRoundedRootLimit);
        const auto expected = static_cast<std::int32_t>(k);
        ASSERT_EQ(RoundedSquareRoot(first), expected) << first;
        ASSERT_EQ(RoundedSquareRoot(last), expected) << last;
        ASSERT_EQ(ExtendedRoundedRoot(first), expected) << first;
        ASSERT_EQ(ExtendedRoundedRoot(last), expected) << last;
    }
}

// The integer steps themselves, including squares, the points either side of a half and
// the end of the domain.
TEST(RoundedSquareRootTest, StepsAtHalves) {
    const struct {
        std::uint64_t n;
        std::int32_t root;
    } cases[] = {
        {1, 1},
        {2, 1},
        {3, 2},
        {6, 2},
        {7, 3},
        {12, 3},
        {13, 4},
        {4, 2},
        {9, 3},
        {2147352578, 46340},
        {2147395600, 46340},
        {kRoundedRootLimit, 46341},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundedSquareRoot(c.n), c.root) << c.n;
        EXPECT_EQ(ExtendedRoundedRoot(c.n), c.root) << c.n;
    }
}

}  // namespace
}  // namespace kel

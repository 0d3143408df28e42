// The rounded square root of a whole number in integer arithmetic, identical to rounding
// the extended square root, for the sums of squares pixel distances produce.
#pragma once

#include <cmath>
#include <cstdint>

namespace kel {

// Largest sum of squares the integer path takes: 2^31 covers two coordinate differences of
// up to 32767 each (2 x 32767^2 = 2147352578). Larger sums go through extended arithmetic.
inline constexpr std::uint64_t kRoundedRootLimit = std::uint64_t{1} << 31;

// Round(Sqrt(n)) for n <= kRoundedRootLimit, without extended arithmetic.
//
// Let r = floor(sqrt(n)). The rounded root is r + 1 when sqrt(n) >= r + 1/2, that is when
// n >= r^2 + r + 1/4, which for a whole n means n > r^2 + r; otherwise it is r. The
// extended path gives the same: its square root is correctly rounded to a 64-bit
// significand, and for n <= 2^31 the exact root lies at least
// |n - (r + 1/2)^2| / (sqrt(n) + r + 1/2) >= (1/4) / 2^17 = 2^-19 from r + 1/2, while half a
// unit in the last place of numbers below 2^16 is at most 2^-48. So the rounded root lies
// on the same side of r + 1/2 as the exact one, is never r + 1/2 itself (no tie), and is at
// least r, which Round takes to r or r + 1 just as above.
inline std::int32_t RoundedSquareRoot(std::uint64_t n) {
    // The hardware square root only gives a first guess; the two checks make the root
    // exact by integer comparisons alone (the guess is within one of it for n <= 2^31).
    auto root =
        static_cast<std::int64_t>(std::sqrt(static_cast<double>(static_cast<std::int64_t>(n))));
    const auto whole = static_cast<std::int64_t>(n);
    while (root * root > whole) --root;
    while ((root + 1) * (root + 1) <= whole) ++root;
    return static_cast<std::int32_t>(whole > root * root + root ? root + 1 : root);
}

}  // namespace kel

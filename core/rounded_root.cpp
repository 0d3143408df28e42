#include "rounded_root.h"

#include <cmath>

namespace kel {
namespace {

// floor(sqrt(n)). The hardware square root only gives a first guess; the two loops make
// the result exact by integer comparisons alone, whatever the guess was.
std::uint64_t FloorSquareRoot(std::uint64_t n) {
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root > n) --root;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root;
}

}  // namespace

std::int32_t RoundedSquareRoot(std::uint64_t n) {
    const std::uint64_t root = FloorSquareRoot(n);
    return static_cast<std::int32_t>(n > root * root + root ? root + 1 : root);
}

}  // namespace kel

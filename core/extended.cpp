#include "extended.h"

#include <cstdint>
#include <limits>

#include "failure.h"

namespace kel {
namespace {

arithmetic::Value kHalf() {
    return arithmetic::Divide(arithmetic::FromInteger(1), arithmetic::FromInteger(2));
}

}  // namespace

namespace detail {

void RaiseFailure(const char* message) { throw Failure(message); }

}  // namespace detail

std::int32_t Round(Extended a) {
    // A value rounds into the 32-bit range exactly when it lies in [-2^31 - 1/2, 2^31 - 1/2):
    // the lower end is a tie that goes to the even -2^31, the upper one a tie that goes to
    // the even 2^31. Both ends are exact in the extended format. Built once: on the
    // software type each is a construction, and Round is called many times a trip.
    static const arithmetic::Value kLowest = arithmetic::Subtract(
        arithmetic::FromInteger(std::numeric_limits<std::int32_t>::min()), kHalf());
    static const arithmetic::Value kBeyondHighest = arithmetic::Subtract(
        arithmetic::FromInteger(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1),
        kHalf());
    if (!(a.value_ >= kLowest && a.value_ < kBeyondHighest)) throw Failure(kOverflowMessage);
    return static_cast<std::int32_t>(arithmetic::RoundToInteger(a.value_));
}

}  // namespace kel

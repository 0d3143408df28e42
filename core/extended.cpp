#include "extended.h"

#include <cstdint>
#include <limits>

#include "failure.h"

namespace kel {
namespace {

arithmetic::Value Checked(const arithmetic::Value& result) {
    if (arithmetic::IsNaN(result)) throw Failure(kInvalidOperationMessage);
    if (arithmetic::IsInfinite(result)) throw Failure(kOverflowMessage);
    return result;
}

}  // namespace

Extended operator+(Extended a, Extended b) {
    return Extended(Extended::Raw{}, Checked(arithmetic::Add(a.value_, b.value_)));
}

Extended operator-(Extended a, Extended b) {
    return Extended(Extended::Raw{}, Checked(arithmetic::Subtract(a.value_, b.value_)));
}

Extended operator*(Extended a, Extended b) {
    return Extended(Extended::Raw{}, Checked(arithmetic::Multiply(a.value_, b.value_)));
}

Extended operator/(Extended a, Extended b) {
    if (arithmetic::IsZero(b.value_)) {
        throw Failure(arithmetic::IsZero(a.value_) ? kInvalidOperationMessage
                                                   : kDivisionByZeroMessage);
    }
    return Extended(Extended::Raw{}, Checked(arithmetic::Divide(a.value_, b.value_)));
}

Extended Sqrt(Extended a) {
    if (arithmetic::IsNegative(a.value_)) throw Failure(kInvalidOperationMessage);
    return Extended(Extended::Raw{}, Checked(arithmetic::SquareRoot(a.value_)));
}

std::int32_t Round(Extended a) {
    // Built once: on the software type each is a construction, and Round is called for
    // every junction of every trip.
    static const arithmetic::Value kLowest =
        arithmetic::FromInteger(std::numeric_limits<std::int32_t>::min());
    static const arithmetic::Value kHighest =
        arithmetic::FromInteger(std::numeric_limits<std::int32_t>::max());
    const arithmetic::Value rounded = arithmetic::RoundToIntegral(a.value_);
    if (rounded < kLowest || rounded > kHighest) {
        throw Failure(kOverflowMessage);
    }
    return static_cast<std::int32_t>(arithmetic::ToInteger(rounded));
}

}  // namespace kel

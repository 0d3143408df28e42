#include "extended.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "failure.h"

namespace kel {
namespace {

long double Checked(long double result) {
    if (std::isnan(result)) throw Failure(kInvalidOperationMessage);
    if (std::isinf(result)) throw Failure(kOverflowMessage);
    return result;
}

}  // namespace

Extended operator+(Extended a, Extended b) {
    return Extended(Extended::Raw{}, Checked(a.value_ + b.value_));
}

Extended operator-(Extended a, Extended b) {
    return Extended(Extended::Raw{}, Checked(a.value_ - b.value_));
}

Extended operator*(Extended a, Extended b) {
    return Extended(Extended::Raw{}, Checked(a.value_ * b.value_));
}

Extended operator/(Extended a, Extended b) {
    if (b.value_ == 0) {
        throw Failure(a.value_ == 0 ? kInvalidOperationMessage : kDivisionByZeroMessage);
    }
    return Extended(Extended::Raw{}, Checked(a.value_ / b.value_));
}

Extended Sqrt(Extended a) {
    if (a.value_ < 0) throw Failure(kInvalidOperationMessage);
    return Extended(Extended::Raw{}, Checked(std::sqrt(a.value_)));
}

std::int32_t Round(Extended a) {
    // rint follows the current rounding mode, which the program never changes from
    // round-to-nearest-even; lround would send halves away from zero. (nearbyint rounds
    // alike but saves and restores the floating-point environment on every call.)
    const long double rounded = std::rint(a.value_);
    if (rounded < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<long double>(std::numeric_limits<std::int32_t>::max())) {
        throw Failure(kOverflowMessage);
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace kel

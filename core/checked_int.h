// 32-bit integer arithmetic for the integer products and sums of the formulas. Values
// inside the assumption ranges stay far inside 32 bits; an uncommitted field can hold
// any 32-bit number, and a result that would leave the range raises
// "Floating point overflow" instead of wrapping around.
#pragma once

#include <cstdint>

#include "failure.h"

namespace kel {

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    if (__builtin_add_overflow(a, b, &result)) throw Failure(kOverflowMessage);
    return result;
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    if (__builtin_sub_overflow(a, b, &result)) throw Failure(kOverflowMessage);
    return result;
}

inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b) {
    std::int32_t result;
    if (__builtin_mul_overflow(a, b, &result)) throw Failure(kOverflowMessage);
    return result;
}

}  // namespace kel

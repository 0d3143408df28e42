// Hardware backend of Extended: the x87 unit's 80-bit long double.
//
// The x87 unit rounds each result to the precision and in the direction its control
// word selects, and that word belongs to the whole thread: a program linked with
// -mpc64, a debugger or a library can lower it to 53 bits, and then some figures move by
// one. So every rounding operation here checks the word and, when it is not 64-bit
// precision with round-to-nearest, sets that for the one operation and puts the caller's
// word back afterwards. The check is one store and one compare; the switch costs only
// when someone has changed the word.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#define KEL_HAVE_X87_ARITHMETIC 1

namespace kel::x87 {

using Value = long double;

namespace detail {

// Bits 8-9 select the precision (11 = 64-bit significand), bits 10-11 the rounding
// (00 = to nearest, ties to even).
inline constexpr std::uint16_t kPrecisionAndRoundingBits = 0x0F00;
inline constexpr std::uint16_t kFullPrecisionToNearest = 0x0300;

inline std::uint16_t ControlWord() {
    std::uint16_t word;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

// Runs operation(a, b) under full precision and round-to-nearest. The asm statements
// name the operands and the result as x87 registers they may change ("t" is the top of
// the register stack, "u" the one below), so the compiler cannot move the arithmetic out
// from between the two control-word loads.
template <typename Operation>
Value UnderFullPrecision(Operation operation, Value a, Value b) {
    const std::uint16_t saved = ControlWord();
    if ((saved & kPrecisionAndRoundingBits) == kFullPrecisionToNearest) return operation(a, b);
    const std::uint16_t full =
        static_cast<std::uint16_t>((saved & ~kPrecisionAndRoundingBits) | kFullPrecisionToNearest);
    __asm__ __volatile__("fldcw %2" : "+t"(a), "+u"(b) : "m"(full));
    Value result = operation(a, b);
    __asm__ __volatile__("fldcw %1" : "+t"(result) : "m"(saved));
    return result;
}

}  // namespace detail

// Exact: a 64-bit integer fits the 64-bit significand, whatever the precision control.
inline Value FromInteger(std::int64_t value) { return static_cast<Value>(value); }
inline std::int64_t ToInteger(Value integral) { return static_cast<std::int64_t>(integral); }

inline Value Add(Value a, Value b) {
    return detail::UnderFullPrecision([](Value x, Value y) { return x + y; }, a, b);
}
inline Value Subtract(Value a, Value b) {
    return detail::UnderFullPrecision([](Value x, Value y) { return x - y; }, a, b);
}
inline Value Multiply(Value a, Value b) {
    return detail::UnderFullPrecision([](Value x, Value y) { return x * y; }, a, b);
}
inline Value Divide(Value a, Value b) {
    return detail::UnderFullPrecision([](Value x, Value y) { return x / y; }, a, b);
}
inline Value SquareRoot(Value a) {
    return detail::UnderFullPrecision([](Value x, Value) { return std::sqrt(x); }, a, a);
}
// rint follows the control word's rounding direction, which is forced to nearest-even
// here; std::round and lround would send halves away from zero.
inline Value RoundToIntegral(Value a) {
    return detail::UnderFullPrecision([](Value x, Value) { return std::rint(x); }, a, a);
}

// The nearest integer, ties to even, of a value between -2^62 and 2^62: fistp rounds by
// the control word's rounding field, which is set to nearest for it. One instruction in
// place of rounding to an integral value and converting it.
inline std::int64_t RoundToInteger(Value a) {
    constexpr std::uint16_t kRoundingBits = 0x0C00;
    const std::uint16_t saved = detail::ControlWord();
    std::int64_t result;
    if ((saved & kRoundingBits) == 0) {
        __asm__ __volatile__("fistpll %0" : "=m"(result) : "t"(a) : "st");
        return result;
    }
    const auto nearest = static_cast<std::uint16_t>(saved & ~kRoundingBits);
    __asm__ __volatile__("fldcw %0" : : "m"(nearest));
    __asm__ __volatile__("fistpll %0" : "=m"(result) : "t"(a) : "st");
    __asm__ __volatile__("fldcw %0" : : "m"(saved));
    return result;
}

// Whether a rounds to a 32-bit integer: a lies in [-2^31 - 1/2, 2^31 - 1/2). The lower
// end is a tie that goes to the even -2^31, the upper one a tie that goes to the even 2^31;
// both are exact in the format.
inline bool RoundsIntoInt32(Value a) { return a >= -2147483648.5L && a < 2147483647.5L; }

inline bool IsZero(Value a) { return a == 0; }
inline bool IsNegative(Value a) { return a < 0; }
// Whether a is a zero, a normal or a denormal number, in one classification: fxam sets
// C0 (bit 8 of the status word) for NaNs, infinities and an empty register, and leaves C2
// (bit 10) and C3 (bit 14) both clear for the encodings the unit does not support. Every
// operation checks its result, and this costs a third of asking isnan and isinf in turn.
inline bool IsFinite(Value a) {
    constexpr std::uint16_t kConditionC0 = 0x0100;
    constexpr std::uint16_t kConditionC2 = 0x0400;
    constexpr std::uint16_t kConditionC3 = 0x4000;
    std::uint16_t status;
    __asm__("fxam\n\tfnstsw %0" : "=a"(status) : "t"(a));
    // A finite number has C0 clear and C2 or C3 set. Both tests are always evaluated: one
    // branch in place of two, after every operation.
    const unsigned classBits = status & (kConditionC0 | kConditionC2 | kConditionC3);
    return ((classBits & kConditionC0) == 0) & (classBits != 0);
}
inline bool IsNaN(Value a) { return std::isnan(a); }

}  // namespace kel::x87

#endif

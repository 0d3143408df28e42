// Software backend of Extended: a binary type with a 64-bit significand and the x87
// exponent range, each operation correctly rounded to nearest, ties to even, on any
// processor. Boost.Multiprecision's cpp_bin_float gives the four operations and the
// square root; rounding to an integer is built here, as its rint sends halves away
// from zero.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/version.hpp>
#include <cstdint>

// 1.74 rounds a - b wrongly when b lies below half an ulp of a.
static_assert(BOOST_VERSION >= 108100, "the software extended type needs Boost 1.81 or later");

namespace kel::soft {

using Value = boost::multiprecision::cpp_bin_float_double_extended;

Value FromInteger(std::int64_t value);
// An integral value within the 64-bit range, converted exactly.
std::int64_t ToInteger(const Value& integral);

Value Add(const Value& a, const Value& b);
Value Subtract(const Value& a, const Value& b);
Value Multiply(const Value& a, const Value& b);
Value Divide(const Value& a, const Value& b);
Value SquareRoot(const Value& a);
// The nearest integral value, a value exactly halfway going to the even one.
Value RoundToIntegral(const Value& a);
inline std::int64_t RoundToInteger(const Value& a) { return ToInteger(RoundToIntegral(a)); }
// Whether a rounds to a 32-bit integer: a lies in [-2^31 - 1/2, 2^31 - 1/2).
bool RoundsIntoInt32(const Value& a);

bool IsZero(const Value& a);
bool IsNegative(const Value& a);
bool IsNaN(const Value& a);
bool IsInfinite(const Value& a);
bool IsFinite(const Value& a);

}  // namespace kel::soft

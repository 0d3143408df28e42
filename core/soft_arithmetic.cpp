#include "soft_arithmetic.h"

#include <limits>

namespace kel::soft {

Value FromInteger(std::int64_t value) { return Value(value); }

std::int64_t ToInteger(const Value& integral) { return integral.convert_to<std::int64_t>(); }

Value Add(const Value& a, const Value& b) { return a + b; }
Value Subtract(const Value& a, const Value& b) { return a - b; }
Value Multiply(const Value& a, const Value& b) { return a * b; }
Value Divide(const Value& a, const Value& b) { return a / b; }
Value SquareRoot(const Value& a) { return sqrt(a); }

bool RoundsIntoInt32(const Value& a) {
    static const Value kLowest =
        Value(std::numeric_limits<std::int32_t>::min()) - ldexp(Value(1), -1);
    static const Value kBeyondHighest =
        Value(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) - ldexp(Value(1), -1);
    return a >= kLowest && a < kBeyondHighest;
}

Value RoundToIntegral(const Value& a) {
    if (!boost::multiprecision::isfinite(a) || a.is_zero()) return a;
    // From 2^63 on every value is an integer; below it floor fits 64 bits and the
    // fraction a - floor(a) is exact, so the comparison with one half decides.
    static const Value kAllIntegral = ldexp(Value(1), 63);
    if (abs(a) >= kAllIntegral) return a;
    const Value below = floor(a);
    const Value fraction = a - below;
    static const Value kHalf = ldexp(Value(1), -1);
    std::int64_t result = below.convert_to<std::int64_t>();
    if (fraction > kHalf || (fraction == kHalf && result % 2 != 0)) ++result;
    // Keep the sign of a negative value that rounds to zero, as the hardware does.
    return result == 0 && a < 0 ? -Value(0) : Value(result);
}

bool IsZero(const Value& a) { return a.is_zero(); }
bool IsNegative(const Value& a) { return a < 0; }
bool IsNaN(const Value& a) { return boost::multiprecision::isnan(a); }
bool IsInfinite(const Value& a) { return boost::multiprecision::isinf(a); }
bool IsFinite(const Value& a) { return boost::multiprecision::isfinite(a); }

}  // namespace kel::soft

// The software backend against the x87 unit, operation by operation, on random operands
// and on the cases where a software type is easiest to get wrong. Built only where the
// x87 unit exists; elsewhere the core tests and the differential test are the proof.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/soft_arithmetic.h"
#include "core/x87_arithmetic.h"

namespace kel {
namespace {

// Same bits, or both NaN; +0 and -0 count as different.
bool SameValue(long double hardware, const soft::Value& software) {
    const long double converted = software.convert_to<long double>();
    if (std::isnan(hardware) || std::isnan(converted)) {
        return std::isnan(hardware) && std::isnan(converted);
    }
    return hardware == converted && std::signbit(hardware) == std::signbit(converted);
}

std::string Show(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", value, value);
    return text;
}

// Operands with a full random 64-bit significand, a sign and an exponent within
// +-range, so that products and quotients stay clear of the subnormal range.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : engine_(seed) {}

    long double Next(int exponentRange) {
        const std::uint64_t significand = engine_() | (std::uint64_t{1} << 63);
        const int exponent =
            std::uniform_int_distribution<int>(-exponentRange, exponentRange)(engine_);
        const long double magnitude =
            std::ldexp(static_cast<long double>(significand), exponent - 63);
        return (engine_() & 1) ? -magnitude : magnitude;
    }

    std::int32_t NextInt32() { return static_cast<std::int32_t>(engine_()); }
    std::uint64_t Bits() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

template <typename X87Operation, typename SoftOperation>
void ExpectSameResults(const char* name, long double a, long double b, X87Operation hardware,
                       SoftOperation software, int& mismatches) {
    const long double expected = hardware(a, b);
    const soft::Value actual = software(soft::Value(a), soft::Value(b));
    if (!SameValue(expected, actual) && ++mismatches <= 5) {
        ADD_FAILURE() << name << "(" << Show(a) << ", " << Show(b) << "): x87 " << Show(expected)
                      << ", software " << Show(actual.convert_to<long double>());
    }
}

void ExpectSameArithmetic(long double a, long double b, int& mismatches) {
    ExpectSameResults("Add", a, b, x87::Add, soft::Add, mismatches);
    ExpectSameResults("Subtract", a, b, x87::Subtract, soft::Subtract, mismatches);
    ExpectSameResults("Multiply", a, b, x87::Multiply, soft::Multiply, mismatches);
    if (b != 0) ExpectSameResults("Divide", a, b, x87::Divide, soft::Divide, mismatches);
}

TEST(ExtendedBackendsTest, FourOperationsAgreeOnRandomOperands) {
    Operands operands(20261212);
    int mismatches = 0;
    for (int i = 0; i < 200000; ++i) {
        const long double a = operands.Next(200);
        // Half the pairs have close exponents, where additions cancel and round most.
        const long double b = (i % 2) ? operands.Next(200) : a * (1 + operands.Next(2) / 64);
        ExpectSameArithmetic(a, b, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

// a - b with b below, at and just above half an ulp of a: Boost 1.74 got the first wrong.
TEST(ExtendedBackendsTest, TinyOperandsRoundLikeTheHardware) {
    Operands operands(7);
    int mismatches = 0;
    for (int i = 0; i < 50000; ++i) {
        const long double a = operands.Next(60);
        const int ulpExponent = std::ilogb(a) - 63;
        const long double halfUlp = std::ldexp(1.0L, ulpExponent - 1);
        for (const long double b :
             {halfUlp, halfUlp * 0.75L, halfUlp * 1.25L, halfUlp * 3,
              std::ldexp(std::fabs(operands.Next(0)), ulpExponent - 3 - i % 40)}) {
            ExpectSameArithmetic(a, b, mismatches);
            ExpectSameArithmetic(a, -b, mismatches);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ExtendedBackendsTest, SquareRootsAgree) {
    Operands operands(11);
    int mismatches = 0;
    const auto hardware = [](long double x, long double) { return x87::SquareRoot(x); };
    const auto software = [](const soft::Value& x, const soft::Value&) {
        return soft::SquareRoot(x);
    };
    for (int i = 0; i < 100000; ++i) {
        const long double a = std::fabs(operands.Next(400));
        ExpectSameResults("SquareRoot", a, a, hardware, software, mismatches);
        const long double square = static_cast<long double>(operands.NextInt32() % 50000);
        ExpectSameResults("SquareRoot", square * square, 0, hardware, software, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ExtendedBackendsTest, IntegersConvertExactly) {
    Operands operands(3);
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t value = operands.NextInt32();
        ASSERT_TRUE(SameValue(x87::FromInteger(value), soft::FromInteger(value))) << value;
        ASSERT_EQ(soft::ToInteger(soft::FromInteger(value)), value);
    }
    for (const std::int64_t value : {INT64_MIN, INT64_MAX, std::int64_t{0}, std::int64_t{-1}}) {
        EXPECT_TRUE(SameValue(x87::FromInteger(value), soft::FromInteger(value))) << value;
    }
}

// Boost's own rint sends halves away from zero; RoundToIntegral must go to even.
TEST(ExtendedBackendsTest, RoundToIntegralGoesToEvenLikeTheHardware) {
    Operands operands(5);
    int mismatches = 0;
    const auto hardware = [](long double x, long double) { return x87::RoundToIntegral(x); };
    const auto software = [](const soft::Value& x, const soft::Value&) {
        return soft::RoundToIntegral(x);
    };
    for (int i = 0; i < 100000; ++i) {
        const long double half = static_cast<long double>(operands.NextInt32()) / 2;
        const long double nearHalf = half + operands.Next(0) / (1 << 20);
        for (const long double x : {half, nearHalf, operands.Next(70), operands.Next(3)}) {
            ExpectSameResults("RoundToIntegral", x, x, hardware, software, mismatches);
        }
    }
    for (const long double x :
         {0.5L, -0.5L, 1.5L, -1.5L, 2.5L, -2.5L, 0.49999999999999999995L, 2147483647.5L,
          -2147483648.5L, 0x1p62L + 0.5L, 0x1p63L, -0x1p63L, 0x1p70L, 0.0L, -0.0L}) {
        ExpectSameResults("RoundToIntegral", x, x, hardware, software, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

// The failure rules rest on what each backend gives at the edges: an infinity past the
// largest value, zero tests that see -0, and negatives for the square root.
TEST(ExtendedBackendsTest, EdgesThatDecideFailuresAgree) {
    const long double largest = std::numeric_limits<long double>::max();
    int mismatches = 0;
    ExpectSameArithmetic(largest, largest, mismatches);
    ExpectSameArithmetic(-largest, largest, mismatches);
    ExpectSameArithmetic(largest, 0.5L, mismatches);
    ExpectSameArithmetic(0x1p16000L, 0x1p-400L, mismatches);
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(soft::IsInfinite(soft::Multiply(soft::Value(largest), soft::Value(2))));
    EXPECT_TRUE(soft::IsZero(soft::Value(-0.0L)));
    EXPECT_FALSE(soft::IsNegative(soft::Value(-0.0L)));
    EXPECT_TRUE(soft::IsNegative(soft::Value(-0x1p-100L)));
    EXPECT_FALSE(x87::IsNegative(-0.0L));
}

// Every result is checked for finiteness by one classification; it must agree with
// std::isfinite on every class of value, and take the encodings the unit does not support
// (here an unnormal: exponent set, integer bit clear) as not finite.
TEST(ExtendedBackendsTest, FinitenessIsClassifiedAlike) {
    using Limits = std::numeric_limits<long double>;
    for (const long double value :
         {0.0L, -0.0L, Limits::denorm_min(), -Limits::denorm_min(), Limits::min(), 1.0L,
          -Limits::max(), Limits::max(), Limits::infinity(), -Limits::infinity(),
          Limits::quiet_NaN(), Limits::signaling_NaN()}) {
        EXPECT_EQ(x87::IsFinite(value), std::isfinite(value)) << Show(value);
        EXPECT_EQ(soft::IsFinite(soft::Value(value)), std::isfinite(value)) << Show(value);
    }
    long double unnormal = 0;
    const std::uint64_t significand = std::uint64_t{1} << 62;
    const std::uint16_t exponent = 0x3FFF;
    std::memcpy(&unnormal, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&unnormal) + sizeof significand, &exponent,
                sizeof exponent);
    EXPECT_FALSE(x87::IsFinite(unnormal));
}

}  // namespace
}  // namespace kel

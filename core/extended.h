// Extended: the one real-number type of the calculation.
//
// Every real value carries a 64-bit significand and every operation is rounded on its
// own to the nearest value, ties to even, in exactly the order the caller writes it.
// Division by zero, 0 / 0 and overflow raise a Failure instead of yielding infinities
// or NaNs. Figures computed in double precision differ from these at some exact halves,
// so no figure may pass through double on its way. The arithmetic behind it is the x87
// unit or a software type (extended_backend.h); the results are the same bit for bit.
#pragma once

#include <cstdint>

#include "extended_backend.h"
#include "failure.h"

namespace kel {

class Extended {
public:
    // Exact: every 64-bit integer has an exact extended value.
    explicit Extended(std::int64_t value) : value_(arithmetic::FromInteger(value)) {}

    // The extended value nearest to numerator / denominator (one correctly rounded
    // division of exact integers), e.g. Ratio(697, 10) is the value nearest to 69.7.
    static Extended Ratio(std::int64_t numerator, std::int64_t denominator) {
        return Extended(numerator) / Extended(denominator);
    }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended Sqrt(Extended a);
    friend std::int32_t Round(Extended a);

    friend bool operator==(const Extended& a, const Extended& b) { return a.value_ == b.value_; }
    friend bool operator<(const Extended& a, const Extended& b) { return a.value_ < b.value_; }

private:
    // Tagged so that Extended(int) is never ambiguous with the integer constructor.
    struct Raw {};
    Extended(Raw, arithmetic::Value value) : value_(value) {}

    arithmetic::Value value_;
};

namespace detail {

// Raises the failure with the given message; kept out of line so that the inline
// operations stay small.
[[noreturn]] void RaiseFailure(const char* message);

inline arithmetic::Value Checked(const arithmetic::Value& result) {
    if (!arithmetic::IsFinite(result)) [[unlikely]] {
        RaiseFailure(arithmetic::IsNaN(result) ? kInvalidOperationMessage : kOverflowMessage);
    }
    return result;
}

}  // namespace detail

// Each raises "Floating point overflow" when the exact result lies beyond the largest
// extended value, and "Invalid floating point operation" when it is undefined. They are
// inline: a trip takes some fifty of them, and a call apiece costs as much as the
// arithmetic.
inline Extended operator+(Extended a, Extended b) {
    return Extended(Extended::Raw{}, detail::Checked(arithmetic::Add(a.value_, b.value_)));
}

inline Extended operator-(Extended a, Extended b) {
    return Extended(Extended::Raw{}, detail::Checked(arithmetic::Subtract(a.value_, b.value_)));
}

inline Extended operator*(Extended a, Extended b) {
    return Extended(Extended::Raw{}, detail::Checked(arithmetic::Multiply(a.value_, b.value_)));
}

// x / 0 raises "Floating point division by zero", 0 / 0 "Invalid floating point operation".
inline Extended operator/(Extended a, Extended b) {
    if (arithmetic::IsZero(b.value_)) [[unlikely]] {
        detail::RaiseFailure(arithmetic::IsZero(a.value_) ? kInvalidOperationMessage
                                                          : kDivisionByZeroMessage);
    }
    return Extended(Extended::Raw{}, detail::Checked(arithmetic::Divide(a.value_, b.value_)));
}

// Correctly rounded square root; a negative argument is an invalid operation.
inline Extended Sqrt(Extended a) {
    if (arithmetic::IsNegative(a.value_)) [[unlikely]] {
        detail::RaiseFailure(kInvalidOperationMessage);
    }
    return Extended(Extended::Raw{}, detail::Checked(arithmetic::SquareRoot(a.value_)));
}

// The nearest 32-bit integer, a value exactly halfway going to the even one; a value
// beyond the 32-bit range raises "Floating point overflow".
inline std::int32_t Round(Extended a) {
    if (!arithmetic::RoundsIntoInt32(a.value_)) [[unlikely]]
        detail::RaiseFailure(kOverflowMessage);
    return static_cast<std::int32_t>(arithmetic::RoundToInteger(a.value_));
}

}  // namespace kel

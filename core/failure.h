// Failures raised by the calculation. A failure ends the operation that raised it;
// the caller reports it and carries on. The messages are the ones the user sees.
#pragma once

#include <stdexcept>
#include <string>

namespace kel {

inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kel

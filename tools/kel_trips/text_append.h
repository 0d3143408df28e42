// Appending to an output line without streams: one row is built in a reused string and
// written at once.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace kel::trips {

inline void AppendInteger(std::string& line, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    line.append(digits, result.ptr);
}

}  // namespace kel::trips

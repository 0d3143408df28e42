// Appending to an output line without streams: one row is built in a reused string and
// written at once.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace kel::trips {

// Room WriteInteger needs at its destination.
inline constexpr std::size_t kIntegerRoom = 20;

// Writes value in decimal at `at` and returns the end. Nearly every number in a row is
// whole metres, minutes, millilitres or a coordinate, well under a hundred million:
// those are written two digits at a time from their length, the rest by std::to_chars.
inline char* WriteInteger(char* at, std::int64_t value) {
    constexpr std::int64_t kShortLimit = 100'000'000;
    if (value < 0 || value >= kShortLimit) return std::to_chars(at, at + kIntegerRoom, value).ptr;
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto rest = static_cast<std::uint32_t>(value);
    int length = 1;
    for (std::uint32_t bound = 10; length < 8 && rest >= bound; bound *= 10) ++length;
    char* const end = at + length;
    char* digit = end;
    while (rest >= 100) {
        digit -= 2;
        std::memcpy(digit, kPairs + 2 * (rest % 100), 2);
        rest /= 100;
    }
    if (rest >= 10) {
        std::memcpy(digit - 2, kPairs + 2 * rest, 2);
    } else {
        digit[-1] = static_cast<char>('0' + rest);
    }
    return end;
}

inline void AppendInteger(std::string& line, std::int64_t value) {
    char digits[kIntegerRoom];
    line.append(digits, WriteInteger(digits, value));
}

}  // namespace kel::trips

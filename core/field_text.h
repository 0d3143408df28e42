// An output text built in a fixed buffer on the stack: the figures write eight texts a
// trip, and the batch calculator runs millions of trips, so none of them allocates.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kel {

class FieldText {
public:
    // The longest text is under 60 characters; the buffer leaves room for any 32-bit number
    // in every place a number goes.
    static constexpr std::size_t kCapacity = 128;

    FieldText& operator<<(std::string_view text) {
        for (const char c : text) Put(c);
        return *this;
    }

    FieldText& operator<<(std::int64_t number) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, number);
        return *this << std::string_view(digits, static_cast<std::size_t>(result.ptr - digits));
    }

    std::string_view View() const { return {buffer_, size_}; }

private:
    void Put(char c) {
        if (size_ < kCapacity) buffer_[size_++] = c;
    }

    char buffer_[kCapacity];
    std::size_t size_ = 0;
};

}  // namespace kel

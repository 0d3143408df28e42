#include "kel_trips/echoed_text.h"

#include <cstdint>

namespace kel::trips {
namespace {

// C1 controls, and the characters that break or reorder a line or hide in it: line and
// paragraph separators, bidirectional overrides, zero-width characters, a byte-order mark.
bool IsInvisibleControl(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0xFEFF;
}

// Length of the well-formed UTF-8 sequence of a printable character at the start of
// text, or 0 when the first byte must be escaped.
std::size_t PrintableSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) return lead == '\\' ? 0 : 1;
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < lowest || code > 0x10FFFF || surrogate || IsInvisibleControl(code)) return 0;
    return length;
}

void AppendEscaped(std::string& out, std::uint8_t byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

}  // namespace

std::string EchoedText(std::string_view text) {
    std::string out;
    std::size_t characters = 0;
    while (!text.empty() && characters < kEchoedCharacters) {
        const std::size_t length = PrintableSequence(text);
        if (length == 0) {
            AppendEscaped(out, static_cast<std::uint8_t>(text.front()));
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
        ++characters;
    }
    if (!text.empty()) out += "...";
    return out;
}

}  // namespace kel::trips

// Text from the input or the command line, made fit to quote in a one-line message:
// cut to a few dozen characters, and with control bytes, invisible or line-breaking
// characters and bytes that are not UTF-8 shown as \xNN, so a NUL, a CR, a bidirectional
// override or a stray byte cannot break the message or fool the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kel::trips {

inline constexpr std::size_t kEchoedCharacters = 40;

// At most kEchoedCharacters characters of text, escaped; "..." marks a cut.
std::string EchoedText(std::string_view text);

}  // namespace kel::trips

// How a failure's message reads in the box that reports it, in every front end alike.
#pragma once

#include <string>
#include <string_view>

namespace kel {

// The title of the failure box: the name of the desktop program's file, capitalised.
inline constexpr std::string_view kFailureBoxTitle = "Kelcphproj";

// The message with a full stop added when it ends in a character after "." in the
// character set (a letter or a digit, say), and as it is otherwise.
std::string FailureText(std::string_view message);

}  // namespace kel

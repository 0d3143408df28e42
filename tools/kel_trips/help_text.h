// What "kel-trips --help" prints.
#pragma once

#include <string>

namespace kel::trips {

std::string HelpText();

}  // namespace kel::trips

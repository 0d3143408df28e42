// The assumptions the calculator accepts, as shown in the help and in errors about them.
#pragma once

#include <string>

namespace kel::trips {

// One indented line a parameter: name, range with unit, default.
std::string DescribeParameters();

}  // namespace kel::trips

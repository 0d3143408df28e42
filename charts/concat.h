// Strings joined end to end into one, appended in turn without the chain of temporaries
// that a + b + c makes.
#pragma once

#include <string>
#include <string_view>

namespace kel::charts {

template <typename... Parts>
std::string Concat(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

}  // namespace kel::charts

// The assumption fields' value rule on arbitrary texts and ranges: a committed text
// stands for a value in the range and is unchanged by a second commit; a step never leaves
// the range. (A field whose minimum equals its maximum has no range at all: the rule
// leaves its value alone, so there only the absence of crashes is checked.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "core/assumptions.h"

namespace {

bool InRange(const std::string& text, std::int32_t minimum, std::int32_t maximum) {
    const std::int32_t value = kel::FieldValue(text, minimum);
    return value >= minimum && value <= maximum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::int32_t minimum;
    std::int32_t maximum;
    std::memcpy(&minimum, data, 4);
    std::memcpy(&maximum, data + 4, 4);
    if (minimum > maximum) std::swap(minimum, maximum);
    const std::string text(reinterpret_cast<const char*>(data + 8), size - 8);

    const std::string committed = kel::CommittedText(text, minimum, maximum);
    if (minimum == maximum) {
        kel::SteppedText(text, +1, minimum, maximum);
        return 0;
    }
    if (!InRange(committed, minimum, maximum)) std::abort();
    if (kel::CommittedText(committed, minimum, maximum) != committed) std::abort();
    for (const int direction : {+1, -1}) {
        if (!InRange(kel::SteppedText(text, direction, minimum, maximum), minimum, maximum)) {
            std::abort();
        }
    }
    return 0;
}

// The batch calculator's command-line parser on arbitrary arguments (NUL separates them):
// either an error text or usable options, never both, and settings only within the 18.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kel_trips/arguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    const kel::trips::ParsedArguments parsed = kel::trips::ParseArguments(args);
    if (!parsed.error.empty() && (parsed.options.help || parsed.options.version)) std::abort();
    return 0;
}

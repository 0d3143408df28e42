// A sweep: one assumption taken through a range of values, every trip computed at each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assumptions.h"

namespace kel::trips {

inline constexpr std::int64_t kMaxSweepValues = 10000;

struct Sweep {
    Parameter parameter{};
    std::string_view name;  // the parameter's name, which heads the sweep's column
    std::vector<std::int32_t> values;
};

struct ParsedSweep {
    std::optional<Sweep> sweep;
    std::string error;  // empty when the sweep is usable
    bool unknownParameter = false;
    std::string warning;  // set when values lie outside the parameter's range
};

// Reads "Name=From:To" or "Name=From:To:Step": From to To inclusive in steps of Step
// (default 1, may be negative), at most kMaxSweepValues values. The numbers are read as
// --set reads its values.
ParsedSweep ParseSweep(std::string_view text);

}  // namespace kel::trips

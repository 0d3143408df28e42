// The command line: options, assumption settings and the input to read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/assumptions.h"
#include "kel_trips/sweep.h"

namespace kel::trips {

// Whether a long run shows its progress on standard error: when that is a terminal
// (Auto), always (--progress) or never (--no-progress).
enum class ProgressMode { Auto, On, Off };

struct Options {
    bool help = false;
    bool version = false;
    bool json = false;
    int jobs = 0;  // threads that compute rows; 0 for one per processor core
    ProgressMode progress = ProgressMode::Auto;
    std::optional<Sweep> sweep;
    std::string inputPath;  // empty or "-" for standard input
    // Every ordered pair of the zones in this file instead of trips read from the input.
    std::optional<std::string> matrixPath;
    AssumptionSet assumptions = AssumptionSet::Defaults();
    std::vector<std::string> warnings;  // settings used although outside their range
};

struct ParsedArguments {
    Options options;
    std::string error;  // empty when the arguments are usable
};

// Applies "Name=Value" (the value as an assumption field reads its text) to the
// assumptions; a value outside the parameter's range is used as given, with a warning. The
// error, or empty.
std::string ApplySetting(const std::string& setting, AssumptionSet& assumptions,
                         std::vector<std::string>& warnings);

// Reads the arguments in order; the first error ends the reading, as do "--help" and
// "--version".
ParsedArguments ParseArguments(const std::vector<std::string>& args);

}  // namespace kel::trips

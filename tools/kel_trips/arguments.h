// The command line: options, assumption settings and the input to read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/assumptions.h"
#include "kel_trips/sweep.h"

namespace kel::trips {

struct Options {
    bool help = false;
    bool version = false;
    bool json = false;
    int jobs = 0;  // threads that compute rows; 0 for one per processor core
    std::optional<Sweep> sweep;
    std::string inputPath;  // empty or "-" for standard input
    AssumptionSet assumptions = AssumptionSet::Defaults();
    std::vector<std::string> warnings;  // settings used although outside their range
};

struct ParsedArguments {
    Options options;
    std::string error;  // empty when the arguments are usable
};

// Reads the arguments in order; the first error ends the reading, as do "--help" and
// "--version".
ParsedArguments ParseArguments(const std::vector<std::string>& args);

}  // namespace kel::trips

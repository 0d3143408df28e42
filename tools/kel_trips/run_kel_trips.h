// The batch calculator as a function: the whole command, from its arguments to its exit
// status, with the three standard streams passed in so it can run inside another program.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kel {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitMalformedLines = 1;
inline constexpr int kExitUsageError = 2;
// The output could not be written; the rows written before the failure stand.
inline constexpr int kExitWriteError = 3;

// args are the command-line arguments without the program name. Reads trips from the file
// named in args, or from in; writes the table to out and diagnostics to err. Stops at
// the first failed write to out and returns kExitWriteError without a message: only the
// owner of out knows the cause.
int RunKelTrips(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace kel

// The batch calculator as a function: the whole command, from its arguments to its exit
// status, with the three standard streams passed in so it can run inside another program.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "exit_status.h"

namespace kel {

// args are the command-line arguments without the program name. Reads trips from the file
// named in args, or from in; writes the table to out and diagnostics to err. Stops at
// the first failed write to out and returns kExitWriteError without a message: only the
// owner of out knows the cause. errIsTerminal says whether err goes to a terminal, where a
// long run shows its progress unless told otherwise.
int RunKelTrips(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, bool errIsTerminal = false);

}  // namespace kel

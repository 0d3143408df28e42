#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "kel_trips/fd_output.h"
#include "kel_trips/run_kel_trips.h"

int main(int argc, char** argv) {
    // Large inputs: C stdio sync and the flush of cout before every read of cin would
    // dominate the run time.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    kel::trips::FdOutputBuffer outputBuffer(STDOUT_FILENO);
    std::ostream out(&outputBuffer);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = kel::RunKelTrips(args, std::cin, out, std::cerr, isatty(STDERR_FILENO) == 1);
    // A reader that closed the pipe early (kel-trips ... | head) wanted no more rows:
    // end quietly, as other Unix tools do.
    const int cause = outputBuffer.Error();
    if (status == kel::kExitWriteError && cause != EPIPE) {
        std::cerr << "kel-trips: cannot write standard output"
                  << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string())
                  << '\n';
    }
    return status;
}

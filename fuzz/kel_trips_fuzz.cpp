// The batch calculator on arbitrary input: the trip-line parser and the whole calculation
// behind it, in CSV or JSON as the first byte says. Whatever the bytes, the run ends with
// status 0 or 1 and a diagnostic line for each malformed line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "kel_trips/run_kel_trips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool json = (data[0] & 1) != 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::ostringstream out;
    std::ostringstream err;
    const int status = kel::RunKelTrips(
        json ? std::vector<std::string>{"--json"} : std::vector<std::string>{}, in, out, err);
    if (status != kel::kExitSuccess && status != kel::kExitFailure) std::abort();
    if ((status == kel::kExitFailure) == err.str().empty()) std::abort();
    return 0;
}

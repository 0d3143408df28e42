#include <iostream>
#include <string>
#include <vector>

#include "kel_trips/run_kel_trips.h"

int main(int argc, char** argv) {
    // Large inputs: C stdio sync and the flush of cout before every read of cin would
    // dominate the run time.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kel::RunKelTrips(args, std::cin, std::cout, std::cerr);
}

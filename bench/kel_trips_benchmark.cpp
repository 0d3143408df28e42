// The batch calculator over 100,000 random trips on the visible map, in-process.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>

#include "kel_trips/run_kel_trips.h"

namespace {

std::string RandomTrips(int count) {
    std::mt19937 generator(20261212);
    std::uniform_int_distribution<int> x(0, 903);
    std::uniform_int_distribution<int> y(0, 721);
    std::ostringstream lines;
    for (int i = 0; i < count; ++i) {
        const int ox = x(generator), oy = y(generator), dx = x(generator), dy = y(generator);
        lines << ox << ' ' << oy << ' ' << dx << ' ' << dy << '\n';
    }
    return lines.str();
}

// On one thread, so that the cost per trip does not depend on the number of cores.
void BM_KelTrips100000(benchmark::State& state) {
    const std::string input = RandomTrips(100000);
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(kel::RunKelTrips({"--jobs", "1"}, in, out, err));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_KelTrips100000)->Unit(benchmark::kMillisecond);

}  // namespace

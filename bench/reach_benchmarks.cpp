// The reach map: the measure at every point of the map picture from one origin, on one
// thread and on every core, and what its values take in memory.
#include <benchmark/benchmark.h>

#include <thread>

#include "charts/reach_map.h"

namespace {

constexpr int kWidth = 915;
constexpr int kHeight = 730;

void BM_ReachMapWholePicture(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const kel::AssumptionSet assumptions = kel::AssumptionSet::Defaults();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const kel::charts::ReachMap map = kel::charts::ComputeReachMap(
            {160, 690}, assumptions, kel::charts::ReachMeasure::KelMinutesSaved, kWidth, kHeight,
            threads);
        bytes = map.values.size() * sizeof(map.values[0]);
        benchmark::DoNotOptimize(map.values.data());
    }
    state.counters["points"] = kWidth * kHeight;
    state.counters["bytes/point"] = static_cast<double>(bytes) / (kWidth * kHeight);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_ReachMapWholePicture)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

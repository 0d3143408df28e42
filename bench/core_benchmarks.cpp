// Speed of the calculation's hot paths. Run with `make bench`.
#include <benchmark/benchmark.h>

#include "core/end_junction.h"
#include "core/extended.h"
#include "core/figures.h"
#include "core/junction_network.h"
#include "core/route_table.h"
#include "core/trip_classification.h"

namespace kel {
namespace {

constexpr std::int32_t kMapWidth = 904;
constexpr std::int32_t kMapHeight = 722;

// Names the arithmetic in the report's context, so figures of two builds are not mixed up.
const bool kBackendNamed = [] {
    benchmark::AddCustomContext("extended_backend", kExtendedBackendName);
    return true;
}();

class DiscardingSink : public TextSink {
public:
    void Write(OutputField, std::string_view text) override {
        benchmark::DoNotOptimize(text.data());
    }
};

void BM_MapDistancePoints(benchmark::State& state) {
    std::int32_t x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MapDistance(x, 17, 903 - x, 700));
        x = (x + 1) % kMapWidth;
    }
}
BENCHMARK(BM_MapDistancePoints);

void BM_MapDistanceJunctions(benchmark::State& state) {
    int i = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MapDistance(i, kJunctionCount + 1 - i));
        i = i % kJunctionCount + 1;
    }
}
BENCHMARK(BM_MapDistanceJunctions);

// Every pixel of the visible map as an origin, aiming at the map's centre.
void BM_ChooseEndJunctionWholeMap(benchmark::State& state) {
    const MapPoint centre{kMapWidth / 2, kMapHeight / 2};
    for (auto _ : state) {
        for (std::int32_t y = 0; y < kMapHeight; ++y) {
            for (std::int32_t x = 0; x < kMapWidth; ++x) {
                const MapPoint p{x, y};
                if (p == centre) continue;
                const std::int32_t l = PixelDistance(x, y, centre.x, centre.y);
                benchmark::DoNotOptimize(ChooseEndJunction(p, centre, l));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kMapWidth * kMapHeight);
}
BENCHMARK(BM_ChooseEndJunctionWholeMap)->Unit(benchmark::kMillisecond);

void BM_RouteTableFill(benchmark::State& state) {
    for (auto _ : state) {
        RouteTable table = BuildRouteTable();
        benchmark::DoNotOptimize(table.Lookup(1, 37).data());
    }
}
BENCHMARK(BM_RouteTableFill)->Unit(benchmark::kMicrosecond);

void BM_ShowRouteRailTrip(benchmark::State& state) {
    const AssumptionSet assumptions = AssumptionSet::Defaults();
    DiscardingSink sink;
    FillNetworkTables();
    for (auto _ : state) {
        TripState trip;
        trip.OriginPoint = {160, 690};
        trip.DestinationPoint = {470, 160};
        ComputeFigures(PlanTrip(trip), trip, assumptions, sink);
    }
}
BENCHMARK(BM_ShowRouteRailTrip);

// One division and one multiplication, the commonest pair in the figures.
void BM_ExtendedDivideMultiply(benchmark::State& state) {
    const Extended divisor = Extended::Ratio(36, 10);
    Extended value(1234567);
    for (auto _ : state) {
        value = value / divisor * divisor;
        benchmark::DoNotOptimize(&value);
    }
}
BENCHMARK(BM_ExtendedDivideMultiply);

}  // namespace
}  // namespace kel

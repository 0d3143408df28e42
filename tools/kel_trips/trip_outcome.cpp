#include "kel_trips/trip_outcome.h"

#include <algorithm>

#include "core/failure.h"
#include "core/figures.h"
#include "core/route_table.h"
#include "core/trip_classification.h"

namespace kel::trips {
namespace {

constexpr std::size_t kFieldCount = 8;

class RecordingSink final : public TextSink {
public:
    explicit RecordingSink(std::vector<WrittenText>& writes) : writes_(writes) {}
    void Write(OutputField field, const std::string& text) override {
        writes_.push_back({field, text});
    }

private:
    std::vector<WrittenText>& writes_;
};

}  // namespace

bool TripOutcome::Wrote(OutputField field) const {
    return std::any_of(writes.begin(), writes.end(),
                       [field](const WrittenText& write) { return write.field == field; });
}

TripOutcome CalculateTrip(MapPoint origin, MapPoint destination, const AssumptionSet& assumptions) {
    TripOutcome outcome;
    TripState& trip = outcome.trip;
    trip.OriginPoint = origin;
    trip.OriginSet = true;
    trip.DestinationPoint = destination;
    trip.DestinationSet = true;
    try {
        outcome.kind = PlanTrip(trip);
        if (*outcome.kind != TripKind::Bicycle) {
            outcome.writes.reserve(kFieldCount);
            RecordingSink sink(outcome.writes);
            ComputeFigures(*outcome.kind, trip, assumptions, sink);
        }
    } catch (const Failure& failure) {
        outcome.failure = failure.what();
    }
    return outcome;
}

std::string_view KindName(TripKind kind) {
    switch (kind) {
        case TripKind::Bicycle: return "Bicycle";
        case TripKind::RoadOnly: return "RoadOnly";
        case TripKind::Rail: return "Rail";
    }
    return {};
}

std::string_view RouteOf(const TripState& trip) {
    return TheRouteTable().Lookup(trip.OriginJunction, trip.DestinationJunction);
}

}  // namespace kel::trips

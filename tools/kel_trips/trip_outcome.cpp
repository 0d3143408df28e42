/*
 * Runs one trip through planning and, unless it is a bicycle trip, through the figure computation,
 * keeping everything they produce in a TripOutcome. RecordingSink turns each text the figures
 * write into an entry in the outcome's fixed array and a bit in its field mask. A Failure thrown
 * by either step becomes the outcome's failure text.
 */
#include "kel_trips/trip_outcome.h"

#include "core/failure.h"
#include "core/figures.h"
#include "core/route_table.h"
#include "core/trip_classification.h"

namespace kel::trips {
namespace {

class RecordingSink final : public TextSink {
public:
    RecordingSink(TripOutcome& outcome, bool withTexts)
        : outcome_(outcome), withTexts_(withTexts) {}
    bool NeedsTexts() const override { return withTexts_; }
    void Write(OutputField field, std::string_view text) override {
        // Entries are filled in write order; a text is copied only when texts were asked for, but
        // the field's bit is always set.
        WrittenText& write = outcome_.writes[outcome_.writeCount++];
        write.field = field;
        if (withTexts_) write.text.assign(text);
        outcome_.writtenFields |= 1u << static_cast<unsigned>(field);
    }

private:
    TripOutcome& outcome_;
    bool withTexts_;
};

}  // namespace

void CalculateTrip(MapPoint origin, MapPoint destination, const FigureTerms& terms, bool withTexts,
                   TripOutcome& outcome) {
    outcome.trip = PickedTrip(origin, destination);
    // These resets matter because one outcome is reused for every trip; without them a failed trip
    // would keep the previous trip's kind, writes and fields.
    outcome.kind.reset();
    outcome.writeCount = 0;
    outcome.writtenFields = 0;
    outcome.failure.reset();
    TripState& trip = outcome.trip;
    try {
        outcome.kind = PlanTrip(trip);
        // A bicycle trip has no figures, so it ends with a kind and no writes.
        if (*outcome.kind != TripKind::Bicycle) {
            RecordingSink sink(outcome, withTexts);
            ComputeFigures(*outcome.kind, trip, terms, sink);
        }
    } catch (const Failure& failure) {
        // A failure during the figures leaves the kind set and keeps the writes made before it.
        outcome.failure = failure.what();
    }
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

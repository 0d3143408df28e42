/*
 * Runs a trip's planning and figure calculation and keeps what they leave in a TripOutcome.
 * CalculateTrip clears the record, plans, then computes figures; RecalculateFigures clears only
 * the figures and computes them on the kept planning. RecordingSink logs each field the core
 * writes, in order, and sets its bit; Figures shows only figures whose bit is set.
 */
#include "frontend/trip_outcome.h"

#include "core/failure.h"
#include "core/route_table.h"
#include "core/trip_classification.h"

namespace kel {
namespace {

class RecordingSink final : public TextSink {
public:
    RecordingSink(TripOutcome& outcome, bool withTexts)
        : outcome_(outcome), withTexts_(withTexts) {}
    bool NeedsTexts() const override { return withTexts_; }
    void Write(OutputField field, std::string_view text) override {
        // Each call takes the next slot of writes, sized kOutputFieldCount, so one calculation may
        // write at most that many texts; ForgetFigures sets writeCount back to 0 first. Without
        // texts only the field is stored and the slot's string is left as it was.
        WrittenText& write = outcome_.writes[outcome_.writeCount++];
        write.field = field;
        if (withTexts_) write.text.assign(text);
        // Field number 3, say, sets bit 0x8; the 32-bit mask holds fields 0 to 31.
        outcome_.writtenFields |= 1u << static_cast<unsigned>(field);
    }

private:
    TripOutcome& outcome_;
    bool withTexts_;
};

std::optional<std::int32_t> If(bool present, std::int32_t value) {
    if (!present) return std::nullopt;
    return value;
}

// The planned trip's record without the figures of an earlier calculation.
void ForgetFigures(TripOutcome& outcome) {
    TripState& t = outcome.trip;
    // Only figures are zeroed; junctions, route and kind from planning stay, which
    // RecalculateFigures relies on.
    t.RoadLength = t.CarTravelTime = t.KelTravelTime = t.MaxiTravelTime = t.KelOnLineTime = 0;
    t.CarEnergy = t.KelEnergy = t.MaxiEnergy = 0;
    outcome.writeCount = 0;
    outcome.writtenFields = 0;
    outcome.failure.reset();
}

void ComputeFiguresOfPlanned(const FigureTerms& terms, bool withTexts, TripOutcome& outcome) {
    if (!outcome.FiguresStarted()) return;
    try {
        RecordingSink sink(outcome, withTexts);
        ComputeFigures(*outcome.kind, outcome.trip, terms, sink);
    } catch (const Failure& failure) {
        // Only Failure is caught; other exceptions pass on. Texts written before the failure keep
        // their bits, so Figures still reports those figures.
        outcome.failure = failure.what();
    }
}

}  // namespace

TripFigures TripOutcome::Figures() const {
    const TripState& t = trip;
    const bool rail = kind == TripKind::Rail;
    TripFigures figures;
    figures.carMinutes = If(Wrote(OutputField::CarTime), t.CarTravelTime);
    figures.kelMinutes = If(Wrote(OutputField::KelTime), t.KelTravelTime);
    // The kel's time text carries its time on the line in a rail trip.
    figures.kelOnLineMinutes = If(rail && Wrote(OutputField::KelTime), t.KelOnLineTime);
    figures.maxiMinutes = If(Wrote(OutputField::MaxiTime), t.MaxiTravelTime);
    figures.carMillilitres = If(Wrote(OutputField::CarEnergy), t.CarEnergy);
    figures.kelMillilitres = If(Wrote(OutputField::KelEnergy), t.KelEnergy);
    figures.maxiMillilitres = If(Wrote(OutputField::MaxiEnergy), t.MaxiEnergy);
    return figures;
}

void CalculateTrip(MapPoint origin, MapPoint destination, const FigureTerms& terms, bool withTexts,
                   TripOutcome& outcome) {
    outcome.trip = PickedTrip(origin, destination);
    // Reset before planning, so a planning failure leaves the kind empty rather than the previous
    // trip's.
    outcome.kind.reset();
    ForgetFigures(outcome);
    try {
        outcome.kind = PlanTrip(outcome.trip);
    } catch (const Failure& failure) {
        outcome.failure = failure.what();
        return;
    }
    ComputeFiguresOfPlanned(terms, withTexts, outcome);
}

void RecalculateFigures(const FigureTerms& terms, bool withTexts, TripOutcome& outcome) {
    ForgetFigures(outcome);
    ComputeFiguresOfPlanned(terms, withTexts, outcome);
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

}  // namespace kel

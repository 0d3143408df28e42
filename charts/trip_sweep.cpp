#include "charts/trip_sweep.h"

#include "core/failure.h"
#include "core/figures.h"
#include "core/text_sink.h"
#include "core/trip_classification.h"
#include "core/trip_state.h"

namespace kel::charts {
namespace {

// Notes which fields were written; the texts themselves are not needed.
class WrittenFields final : public TextSink {
public:
    void Write(OutputField field, std::string_view) override {
        written_ |= 1u << static_cast<unsigned>(field);
    }
    bool NeedsTexts() const override { return false; }
    bool Wrote(OutputField field) const { return (written_ >> static_cast<unsigned>(field)) & 1u; }

private:
    unsigned written_ = 0;
};

std::optional<std::int32_t> If(bool present, std::int32_t value) {
    if (!present) return std::nullopt;
    return value;
}

// The figures at one value. trip is the planned trip; it gets the figures computed.
SweepPoint PointAt(TripState& trip, TripKind kind, const AssumptionSet& assumptions,
                   std::int32_t value) {
    SweepPoint point;
    point.value = value;
    WrittenFields fields;
    try {
        ComputeFigures(kind, trip, assumptions, fields);
    } catch (const Failure& failure) {
        point.failure = failure.what();
    }
    point.carMinutes = If(fields.Wrote(OutputField::Edit6), trip.CarTravelTime);
    point.kelMinutes = If(fields.Wrote(OutputField::Edit1), trip.KelTravelTime);
    point.kelOnLineMinutes =
        If(kind == TripKind::Rail && fields.Wrote(OutputField::Edit1), trip.KelOnLineTime);
    point.maxiMinutes = If(fields.Wrote(OutputField::Edit2), trip.MaxiTravelTime);
    point.carMillilitres = If(fields.Wrote(OutputField::Edit3), trip.CarEnergy);
    point.kelMillilitres = If(fields.Wrote(OutputField::Edit4), trip.KelEnergy);
    point.maxiMillilitres = If(fields.Wrote(OutputField::Edit5), trip.MaxiEnergy);
    return point;
}

}  // namespace

TripSweep SweepTrip(MapPoint origin, MapPoint destination, const AssumptionSet& assumptions,
                    Parameter parameter, const std::vector<std::int32_t>& values) {
    TripSweep sweep;
    sweep.parameter = parameter;
    sweep.parameterName = InfoOf(parameter).name;
    sweep.parameterCaption = InfoOf(parameter).caption;
    sweep.valueInUse = assumptions[parameter];
    sweep.origin = origin;
    sweep.destination = destination;
    TripState trip = PickedTrip(origin, destination);
    try {
        sweep.kind = PlanTrip(trip);
    } catch (const Failure& failure) {
        sweep.planFailure = failure.what();
        return sweep;
    }
    sweep.entryJunction = trip.OriginJunction;
    sweep.exitJunction = trip.DestinationJunction;
    sweep.railMetres = trip.RailLength;
    if (sweep.kind == TripKind::Bicycle) return sweep;
    for (const std::int32_t value : values) {
        AssumptionSet atValue = assumptions;
        atValue.Set(parameter, value);
        TripState computed = trip;
        sweep.points.push_back(PointAt(computed, sweep.kind, atValue, value));
    }
    TripState atValueInUse = trip;
    sweep.inUse = PointAt(atValueInUse, sweep.kind, assumptions, sweep.valueInUse);
    // The road length is the first figure worked out and the same under any assumptions,
    // so every calculation has it, even one that fails.
    sweep.roadMetres = atValueInUse.RoadLength;
    if (sweep.kind == TripKind::RoadOnly) sweep.railMetres = 0;
    return sweep;
}

}  // namespace kel::charts

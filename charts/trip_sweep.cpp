#include "charts/trip_sweep.h"

#include "frontend/trip_outcome.h"

namespace kel::charts {
namespace {

// The figures of the planned trip at one value of the swept parameter.
SweepPoint PointAt(TripOutcome& outcome, const AssumptionSet& assumptions, std::int32_t value) {
    RecalculateFigures(FigureTerms(assumptions), /*withTexts=*/false, outcome);
    SweepPoint point;
    static_cast<TripFigures&>(point) = outcome.Figures();
    point.value = value;
    point.failure = outcome.failure.value_or(std::string());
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
    TripOutcome outcome;
    CalculateTrip(origin, destination, FigureTerms(assumptions), /*withTexts=*/false, outcome);
    if (!outcome.Planned()) {
        sweep.planFailure = outcome.failure.value_or(std::string());
        return sweep;
    }
    sweep.kind = *outcome.kind;
    sweep.entryJunction = outcome.trip.OriginJunction;
    sweep.exitJunction = outcome.trip.DestinationJunction;
    sweep.railMetres = outcome.trip.RailLength;
    if (sweep.kind == TripKind::Bicycle) return sweep;
    for (const std::int32_t value : values) {
        AssumptionSet atValue = assumptions;
        atValue.Set(parameter, value);
        sweep.points.push_back(PointAt(outcome, atValue, value));
    }
    sweep.inUse = PointAt(outcome, assumptions, sweep.valueInUse);
    // The road length is the first figure worked out and the same under any assumptions,
    // so every calculation has it, even one that fails.
    sweep.roadMetres = outcome.trip.RoadLength;
    if (sweep.kind == TripKind::RoadOnly) sweep.railMetres = 0;
    return sweep;
}

}  // namespace kel::charts

/*
 * Turns a calculated trip into the one number a reach map shows, along with the table lookups,
 * title and text forms that go with it. MeasureOf first sorts out failed and bicycle trips, then
 * takes the car's minutes less a mode's, or a mode's millilitres as a share of the car's, each
 * kept within 32 bits.
 */
#include "charts/reach_measure.h"

#include <algorithm>
#include <limits>

#include "charts/concat.h"

namespace kel::charts {
namespace {

// Clamps rather than wraps, so a 64-bit result far out of range shows as the nearest 32-bit value.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

ReachValue Valued(std::int64_t value) { return {Saturated(value), ReachState::Valued}; }

// Subtracts in 64 bits so two extreme minute counts cannot overflow before the clamp; both figures
// are expected to be present.
ReachValue Difference(std::optional<std::int32_t> car, std::optional<std::int32_t> mode) {
    return Valued(std::int64_t{*car} - *mode);
}

ReachValue Share(std::optional<std::int32_t> car, std::optional<std::int32_t> mode) {
    if (*car == 0) return {0, ReachState::NotValued};
    return {ShareInTenths(*mode, *car), ReachState::Valued};
}

}  // namespace

const ReachMeasureInfo& InfoOf(ReachMeasure measure) {
    // Indexes the table by the enum's value, so kReachMeasures must list the measures in the
    // enum's order.
    return kReachMeasures[static_cast<std::size_t>(measure)];
}

std::optional<ReachMeasure> ReachMeasureNamed(std::string_view name) {
    for (const ReachMeasureInfo& info : kReachMeasures) {
        if (info.name == name) return info.measure;
    }
    return std::nullopt;
}

std::int32_t ShareInTenths(std::int64_t part, std::int64_t whole) {
    std::int64_t numerator = part * 1000;
    if (whole < 0) {
        numerator = -numerator;
        whole = -whole;
    }
    // half is whole with the numerator's sign, so the division, which truncates toward zero,
    // rounds away from it. Part 1, whole 16 gives (2000 + 16) / 32 = 63, and part -1 gives -2016 /
    // 32 = -63. A negative whole flips both signs first; whole must not be 0, which Share checks.
    const std::int64_t half = numerator >= 0 ? whole : -whole;
    return Saturated((2 * numerator + half) / (2 * whole));
}

ReachMeasure ReachMeasureForField(OutputField field) {
    switch (field) {
        case OutputField::MaxiTime: return ReachMeasure::MaxiMinutesSaved;
        case OutputField::CarEnergy:
        case OutputField::KelEnergy: return ReachMeasure::KelEnergyShare;
        case OutputField::MaxiEnergy: return ReachMeasure::MaxiEnergyShare;
        case OutputField::KelTime:
        case OutputField::CarTime:
        case OutputField::RoadLength:
        case OutputField::RailLength: break;
    }
    return ReachMeasure::KelMinutesSaved;
}

std::string ReachTitle(MapPoint origin, ReachMeasure measure, const AssumptionSet& assumptions) {
    const ReachMeasureInfo& info = InfoOf(measure);
    std::string title = Concat(info.title, " [", info.unit, "] from (", std::to_string(origin.x),
                               ", ", std::to_string(origin.y), ")");
    const AssumptionSet defaults = AssumptionSet::Defaults();
    std::string changed;
    for (const ParameterInfo& parameter : Parameters) {
        // Only changed parameters appear, in Parameters' order, as name=value joined by commas.
        if (assumptions[parameter.parameter] == defaults[parameter.parameter]) continue;
        changed += Concat(changed.empty() ? "" : ", ", parameter.name, "=",
                          std::to_string(assumptions[parameter.parameter]));
    }
    return changed.empty() ? Concat(title, ", default assumptions") : Concat(title, "; ", changed);
}

std::string TenthsText(std::int32_t tenths) {
    // The magnitude is taken in 64 bits so the most negative int32 still negates; -5 gives "-0.5".
    const std::int64_t magnitude = tenths < 0 ? -std::int64_t{tenths} : tenths;
    return Concat(tenths < 0 ? "-" : "", std::to_string(magnitude / 10), ".",
                  std::to_string(magnitude % 10));
}

ReachValue MeasureOf(ReachMeasure measure, const TripOutcome& outcome) {
    // A failure outranks the kind, and a trip with no kind is given the Bicycle state.
    if (outcome.failure) return {0, ReachState::Failed};
    if (!outcome.kind || *outcome.kind == TripKind::Bicycle) return {0, ReachState::Bicycle};
    const TripFigures f = outcome.Figures();
    switch (measure) {
        case ReachMeasure::KelMinutesSaved: return Difference(f.carMinutes, f.kelMinutes);
        case ReachMeasure::MaxiMinutesSaved: return Difference(f.carMinutes, f.maxiMinutes);
        case ReachMeasure::KelEnergyShare: return Share(f.carMillilitres, f.kelMillilitres);
        case ReachMeasure::MaxiEnergyShare: return Share(f.carMillilitres, f.maxiMillilitres);
        case ReachMeasure::KelMinutes: return Valued(*f.kelMinutes);
    }
    return {0, ReachState::Failed};
}

}  // namespace kel::charts

/*
 * Small rules shared by the chart front ends: the values a chart sweeps, whether the trip on show
 * can be charted, and the notice shown for a chart of an earlier trip.
 */
#include "charts/chart_subject.h"

namespace kel::charts {

std::vector<std::int32_t> WholeRange(Parameter parameter) {
    const ParameterInfo& info = InfoOf(parameter);
    std::vector<std::int32_t> values;
    // Both ends are included, so a range from 1 to 5 gives five values.
    values.reserve(static_cast<std::size_t>(info.maximum - info.minimum + 1));
    for (std::int32_t value = info.minimum; value <= info.maximum; ++value) values.push_back(value);
    return values;
}

bool Chartable(std::optional<TripKind> onShow) { return onShow && *onShow != TripKind::Bicycle; }

std::string_view EarlierTripNotice(std::optional<TripKind> onShow) {
    if (onShow)
        return "This chart is of an earlier trip: the trip on the map now is a bicycle trip.";
    return "This chart is of an earlier trip, no longer on the map.";
}

}  // namespace kel::charts

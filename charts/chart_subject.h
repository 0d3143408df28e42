// Which trip a sensitivity chart shows and over which values: the rules every front end
// that opens charts follows alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/assumptions.h"
#include "core/trip_types.h"

namespace kel::charts {

// The entry of an assumption field's menu that opens the chart, and why it is disabled
// when it is.
inline constexpr const char* kSensitivityItem = "Sensitivity of this trip\u2026";
inline constexpr const char* kNoTripYet =
    "Pick an origin and a destination on the map and press \"Show Route\" first.";
inline constexpr const char* kBicycleTrip =
    "The trip shown is a bicycle trip: it has no figures to chart.";

// Every value of the parameter's range, in order: what a chart sweeps.
std::vector<std::int32_t> WholeRange(Parameter parameter);

// Whether the trip on show (its kind; empty when there is none) has figures to chart.
bool Chartable(std::optional<TripKind> onShow);

// Why a chart shows an earlier trip instead of the one on show, which it cannot chart.
std::string_view EarlierTripNotice(std::optional<TripKind> onShow);

}  // namespace kel::charts

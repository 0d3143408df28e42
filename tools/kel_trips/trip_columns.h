// The output columns, in order, and when each one holds a value. Both output formats walk
// this one list, so they cannot disagree on names, order or presence.
//
// A visitor provides Number(std::string_view name, std::optional<std::int64_t>) and
// Text(std::string_view name, std::optional<std::string_view>).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kel_trips/trip_outcome.h"

namespace kel::trips {

inline std::optional<std::int64_t> NumberIf(bool present, std::int64_t value) {
    if (!present) return std::nullopt;
    return value;
}

inline std::optional<std::string_view> TextIf(bool present, std::string_view text) {
    if (!present) return std::nullopt;
    return text;
}

// In a sweep the swept value comes first. The end junctions, route and distances exist
// once planning succeeded; the road length
// once the figures started; each figure once the text that shows it was written.
template <typename Visitor>
void VisitColumns(const TripOutcome& outcome, Visitor& visitor) {
    const TripState& t = outcome.trip;
    const bool planned = outcome.kind.has_value();
    const bool figuresStarted = planned && *outcome.kind != TripKind::Bicycle;
    const bool rail = planned && *outcome.kind == TripKind::Rail;
    if (!outcome.sweptName.empty()) visitor.Number(outcome.sweptName, outcome.sweptValue);
    visitor.Number("ox", t.OriginPoint.x);
    visitor.Number("oy", t.OriginPoint.y);
    visitor.Number("dx", t.DestinationPoint.x);
    visitor.Number("dy", t.DestinationPoint.y);
    visitor.Number("entry", NumberIf(planned, t.OriginJunction));
    visitor.Number("exit", NumberIf(planned, t.DestinationJunction));
    visitor.Text("route", TextIf(planned, planned ? RouteOf(t) : std::string_view()));
    visitor.Text("kind", TextIf(planned, planned ? KindName(*outcome.kind) : std::string_view()));
    visitor.Number("direct_m", NumberIf(planned, t.DirectDistance));
    visitor.Number("access_m", NumberIf(planned, t.AccessDistance));
    visitor.Number("egress_m", NumberIf(planned, t.EgressDistance));
    visitor.Number("road_m", NumberIf(figuresStarted, t.RoadLength));
    visitor.Number("rail_m", NumberIf(planned, t.RailLength));
    visitor.Number("car_min", NumberIf(outcome.Wrote(OutputField::Edit6), t.CarTravelTime));
    visitor.Number("kel_min", NumberIf(outcome.Wrote(OutputField::Edit1), t.KelTravelTime));
    visitor.Number("kel_online_min",
                   NumberIf(rail && outcome.Wrote(OutputField::Edit1), t.KelOnLineTime));
    visitor.Number("maxi_min", NumberIf(outcome.Wrote(OutputField::Edit2), t.MaxiTravelTime));
    visitor.Number("car_ml", NumberIf(outcome.Wrote(OutputField::Edit3), t.CarEnergy));
    visitor.Number("kel_ml", NumberIf(outcome.Wrote(OutputField::Edit4), t.KelEnergy));
    visitor.Number("maxi_ml", NumberIf(outcome.Wrote(OutputField::Edit5), t.MaxiEnergy));
    visitor.Text("error",
                 TextIf(outcome.failure.has_value(),
                        outcome.failure ? std::string_view(*outcome.failure) : std::string_view()));
}

}  // namespace kel::trips

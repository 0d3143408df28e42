// The output columns, in order, and when each one holds a value. Both output formats walk
// this one list, so they cannot disagree on names, order or presence.
//
// A visitor provides Number(std::string_view name, std::optional<std::int64_t>) and
// Text(std::string_view name, std::optional<std::string_view>).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "frontend/trip_outcome.h"
#include "kel_trips/trip_row.h"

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
void VisitColumns(const TripRow& row, Visitor& visitor) {
    const TripOutcome& outcome = row.outcome;
    const TripState& t = outcome.trip;
    const bool planned = outcome.Planned();
    const TripFigures figures = outcome.Figures();
    if (!row.sweptName.empty()) visitor.Number(row.sweptName, row.sweptValue);
    if (row.matrix) {
        visitor.Text("origin", row.originId);
        visitor.Text("destination", row.destinationId);
    }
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
    visitor.Number("road_m", NumberIf(outcome.FiguresStarted(), t.RoadLength));
    visitor.Number("rail_m", NumberIf(planned, t.RailLength));
    visitor.Number("car_min", figures.carMinutes);
    visitor.Number("kel_min", figures.kelMinutes);
    visitor.Number("kel_online_min", figures.kelOnLineMinutes);
    visitor.Number("maxi_min", figures.maxiMinutes);
    visitor.Number("car_ml", figures.carMillilitres);
    visitor.Number("kel_ml", figures.kelMillilitres);
    visitor.Number("maxi_ml", figures.maxiMillilitres);
    visitor.Text("error",
                 TextIf(outcome.failure.has_value(),
                        outcome.failure ? std::string_view(*outcome.failure) : std::string_view()));
}

}  // namespace kel::trips

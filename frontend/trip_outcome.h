// One trip through the computing steps of "Show Route", with everything they left behind:
// the trip record, the kind, the texts written in order, the figures they show and the
// failure that stopped them. kel-trips, kel-chart, the chart window and the next front ends
// compute a trip through this, so they agree on which figures a trip has; the main window
// writes each text into its field as the core produces it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/assumptions.h"
#include "core/figures.h"
#include "core/text_sink.h"
#include "core/trip_state.h"
#include "frontend/trip_figures.h"

namespace kel {

struct WrittenText {
    OutputField field;
    std::string text;
};

struct TripOutcome {
    TripState trip;
    std::optional<TripKind> kind;  // empty when planning failed
    // The first writeCount entries, in the order they were written.
    std::array<WrittenText, kOutputFieldCount> writes;
    std::size_t writeCount = 0;
    std::uint32_t writtenFields = 0;  // one bit per OutputField
    std::optional<std::string> failure;

    bool Wrote(OutputField field) const {
        return (writtenFields >> static_cast<unsigned>(field)) & 1u;
    }
    bool Planned() const { return kind.has_value(); }
    // The road length is the first thing the figures work out, so a trip that got as far
    // as its figures has it, even when one of them failed.
    bool FiguresStarted() const { return kind && *kind != TripKind::Bicycle; }
    TripFigures Figures() const;
};

// Plans the trip from a fresh record and, for a road-only or rail trip, computes the
// figures; the texts are recorded only when asked for (their fields always are). A
// failure is part of the outcome, not an exception. The outcome is overwritten whole;
// passing the same one for every trip reuses its texts' storage.
void CalculateTrip(MapPoint origin, MapPoint destination, const FigureTerms& terms, bool withTexts,
                   TripOutcome& outcome);

// The figures of a trip CalculateTrip planned, computed again under other assumptions: the
// planning (end junctions, route, distances, kind) does not depend on them, so a sweep
// plans a trip once. Texts, figures and failure are replaced; the planning stays.
void RecalculateFigures(const FigureTerms& terms, bool withTexts, TripOutcome& outcome);

std::string_view KindName(TripKind kind);

// The route between the trip's chosen junctions; empty when they are the same junction.
std::string_view RouteOf(const TripState& trip);

}  // namespace kel

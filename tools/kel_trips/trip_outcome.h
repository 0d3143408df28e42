// One trip through the computing steps of "Show Route", with everything they left behind:
// the trip record, the kind, the texts written in order and the failure that stopped them.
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

namespace kel::trips {

struct WrittenText {
    OutputField field;
    std::string text;
};

inline constexpr std::size_t kOutputFieldCount = 8;

struct TripOutcome {
    TripState trip;
    std::optional<TripKind> kind;  // empty when planning failed
    // The first writeCount entries, in the order they were written.
    std::array<WrittenText, kOutputFieldCount> writes;
    std::size_t writeCount = 0;
    std::uint32_t writtenFields = 0;  // one bit per OutputField
    std::optional<std::string> failure;
    // The swept parameter's name and its value for this row, in a sweep; name empty else.
    std::string_view sweptName;
    std::int32_t sweptValue = 0;

    bool Wrote(OutputField field) const {
        return (writtenFields >> static_cast<unsigned>(field)) & 1u;
    }
};

// Plans the trip from a fresh record and, for a road-only or rail trip, computes the
// figures; the texts are recorded only when asked for (their fields always are). A
// failure is part of the outcome, not an exception. The outcome is overwritten whole;
// passing the same one for every trip reuses its texts' storage.
void CalculateTrip(MapPoint origin, MapPoint destination, const FigureTerms& terms, bool withTexts,
                   TripOutcome& outcome);

std::string_view KindName(TripKind kind);

// The route between the trip's chosen junctions; empty when they are the same junction.
std::string_view RouteOf(const TripState& trip);

}  // namespace kel::trips

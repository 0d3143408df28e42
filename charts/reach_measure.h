// What a reach map shows at a point: one measure of the trip from the map's origin to that
// point, as "Show Route" computes it. Minutes are the figures as the fields show them;
// a share is the mode's energy per passenger as a percentage of the car's, in tenths of a
// percent, from the figures in whole millilitres.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/assumptions.h"
#include "core/text_sink.h"
#include "frontend/trip_outcome.h"

namespace kel::charts {

// The entry of a figure field's menu that opens the reach map.
inline constexpr const char* kReachMapItem = "Reach map from this origin\u2026";

enum class ReachMeasure {
    KelMinutesSaved,
    MaxiMinutesSaved,
    KelEnergyShare,
    MaxiEnergyShare,
    KelMinutes
};

struct ReachMeasureInfo {
    ReachMeasure measure;
    std::string_view name;   // as the command line and the CSV header name it
    std::string_view title;  // what the picture's title and legend call it
    std::string_view unit;   // "min" or "%"
    bool tenths;             // values are tenths of the unit
    bool diverging;          // gains that may change sign, around zero
};

inline constexpr std::array<ReachMeasureInfo, 5> kReachMeasures = {{
    {ReachMeasure::KelMinutesSaved, "kel-minutes-saved", "Minutes saved by kel over car", "min",
     false, true},
    {ReachMeasure::MaxiMinutesSaved, "maxi-minutes-saved", "Minutes saved by maxi-kel over car",
     "min", false, true},
    {ReachMeasure::KelEnergyShare, "kel-energy-share", "Kel energy per passenger, % of car's", "%",
     true, false},
    {ReachMeasure::MaxiEnergyShare, "maxi-energy-share",
     "Maxi-kel energy per passenger, % of car's", "%", true, false},
    {ReachMeasure::KelMinutes, "kel-minutes", "Kel travel time", "min", false, false},
}};

const ReachMeasureInfo& InfoOf(ReachMeasure measure);
std::optional<ReachMeasure> ReachMeasureNamed(std::string_view name);

// What a point of the map holds: a value, or why it has none.
enum class ReachState : std::uint8_t {
    Valued,
    Bicycle,    // the trip is a bicycle trip
    Failed,     // planning or a figure failed, as where the desktop shows a failure box
    NotValued,  // a share where the car's energy is 0
};

struct ReachValue {
    std::int32_t value = 0;  // minutes, or tenths of a percent
    ReachState state = ReachState::Failed;
    friend bool operator==(const ReachValue&, const ReachValue&) = default;
};
static_assert(sizeof(ReachValue) <= 8, "a reach map keeps at most 8 bytes a point");

// The measure a reach map opened from a figure field shows: the times, road and rail the
// kel's gain in minutes, the maxi-kel's time its gain, the car's and the kel's energy the
// kel's share, the maxi-kel's energy its share.
ReachMeasure ReachMeasureForField(OutputField field);

// A reach map's title: the measure, its unit, the origin, and every assumption that
// differs from its default.
std::string ReachTitle(MapPoint origin, ReachMeasure measure, const AssumptionSet& assumptions);

// A share's tenths of a percent as written out: "30.1", "-0.5", "100.0".
std::string TenthsText(std::int32_t tenths);

// The measure of one calculated trip.
ReachValue MeasureOf(ReachMeasure measure, const TripOutcome& outcome);

// A share in tenths of a percent: 1000 × part / whole, rounded half away from zero, kept
// within 32 bits.
std::int32_t ShareInTenths(std::int64_t part, std::int64_t whole);

}  // namespace kel::charts

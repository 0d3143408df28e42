// How a reach map is coloured: classes of round width over the values the map holds, a
// diverging colour-blind-safe scale (brown where the car is faster, blue-green where the
// kel is) for gains that change sign and a sequential one for times and shares, greys for
// the points without a value, and the part of the picture the colours leave alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/reach_map.h"
#include "frontend/trip_drawing.h"

namespace kel::charts {

struct ReachScale {
    ReachMeasure measure = ReachMeasure::KelMinutesSaved;
    std::int64_t step = 1;             // the classes' width, in the measure's units
    std::vector<std::int64_t> bounds;  // the round values between classes, ascending
    std::vector<Rgb> colours;          // one more than bounds: below the first, ...

    // The class of a value: 0 below the first bound, bounds.size() at or above the last.
    int ClassOf(std::int32_t value) const;
    Rgb ColourOf(std::int32_t value) const {
        return colours[static_cast<std::size_t>(ClassOf(value))];
    }
    // A bound as the legend writes it, in the measure's unit ("-10", "35.5").
    std::string Label(std::int64_t value) const;
};

// The scale for the values of a map; a map without values gets one class.
ReachScale ScaleFor(const ReachMap& map);

// The colours of the points without a value.
inline constexpr Rgb kBicycleColour{200, 200, 200};
inline constexpr Rgb kFailedColour{110, 110, 110};
inline constexpr Rgb kNotValuedColour{235, 235, 235};
inline constexpr Rgb kContourColour{40, 40, 40};

// What the legend calls them.
inline constexpr const char* kBicycleLegend = "bicycle trip";
inline constexpr const char* kFailedLegend = "no figures (the calculation fails)";
inline constexpr const char* kNotValuedLegend = "not valued (the car uses no energy)";

// Whether the colours cover a point of the picture: everywhere but the grey panel the
// buttons stand on and the logo above it.
bool ReachOverlaidAt(int x, int y);

// The colour a point of the map is overlaid with, laid over the picture at kReachAlpha
// (of 255) so that the map and its rail network show through; empty where the colours
// leave the picture alone.
inline constexpr int kReachAlpha = 150;
std::optional<Rgb> ReachOverlayColour(const ReachMap& map, const ReachScale& scale, int x, int y);

// One line of the legend: a colour (or the contour's line) and what it stands for.
struct ReachLegendEntry {
    Rgb colour;
    std::string text;
    bool line = false;  // drawn as a line (the contours), not a patch
};
// The legend, top to bottom: the classes from the highest, the points without a value, the
// contours, the origin.
std::vector<ReachLegendEntry> ReachLegend(const ReachScale& scale);

// What a point holds, as a read-out says it: "12 min", "30.1 %", or why it has no value.
std::string ReachValueText(const ReachValue& value, ReachMeasure measure);

// Whether a point lies on a contour: its class differs from its right or lower
// neighbour's, both valued.
bool OnContour(const ReachMap& map, const ReachScale& scale, int x, int y);

}  // namespace kel::charts

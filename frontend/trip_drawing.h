// How the map shows a trip: the marker of each pick and the lines of a planned trip, as
// the steps a canvas with a lasting pen and brush takes (the pen's width and colour, the
// brush's colour, ellipses, moves and lines), in picture pixels. The desktop window and
// the web page both replay these steps, so the route is drawn by one rule.
#pragma once

#include <cstdint>
#include <vector>

#include "core/trip_state.h"

namespace kel {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kOriginGreen{0, 255, 0};
inline constexpr Rgb kDestinationRed{255, 0, 0};
inline constexpr Rgb kRouteYellow{255, 255, 0};
inline constexpr int kMarkerRadius = 5;
inline constexpr int kTripPenWidth = 3;

struct CanvasStep {
    enum class Kind { PenWidth, PenColour, BrushColour, MoveTo, LineTo, Ellipse };
    Kind kind{};
    int width = 0;    // PenWidth
    Rgb colour;       // PenColour, BrushColour
    MapPoint point;   // MoveTo, LineTo; an Ellipse's first corner
    MapPoint corner;  // an Ellipse's opposite corner
    friend bool operator==(const CanvasStep&, const CanvasStep&) = default;
};

using CanvasSteps = std::vector<CanvasStep>;

// The filled circle a press on the map leaves: green for the origin, red for the
// destination.
CanvasSteps PickMarkerSteps(MapPoint point, bool origin);

// A road-only trip: the yellow line between the two picks, with the pen width in effect.
CanvasSteps RoadOnlyTripSteps(const TripState& trip);

// A rail trip: the entry and exit junctions' circles, the two road legs to the picks, then
// the route through its junctions; the lines lie over the circles.
CanvasSteps RailTripSteps(const TripState& trip);

}  // namespace kel

// The sensitivity chart of one trip, worked out from its sweep: what it shows and where,
// in whole numbers, before anything is drawn. Travel time and energy per passenger by
// car, kel and maxi-kel in two panels over one axis of the swept values, the value in use
// marked with the three modes' figures there, and notes on what the lines leave out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_axis.h"
#include "charts/trip_sweep.h"

namespace kel::charts {

struct ChartPoint {
    std::int64_t value = 0;
    std::int64_t figure = 0;
};

struct ChartLine {
    std::string name;    // "car", "kel", "maxi-kel", "kel on-line"
    std::string colour;  // "#rrggbb", told apart by colour-blind readers too
    std::string dashes;  // an SVG dash pattern, empty for a solid line: readable in grey
    int widthTenths = 25;
    std::vector<std::vector<ChartPoint>> runs;  // unbroken stretches, in sweep order
};

// A mode's figure at the value in use, labelled beside the mark.
struct InUseFigure {
    std::string text;  // "car 65 min", "kel 0,356 l"
    std::string colour;
    std::int64_t figure = 0;
};

struct ChartPanel {
    std::string title;  // "Travel time [min]"
    ChartAxis axis;
    std::vector<ChartLine> lines;
    std::vector<InUseFigure> inUse;
    bool cut = false;  // some figure lies above the axis and is cut off at its top
};

struct SensitivityChart {
    std::string title;         // the trip: kind, points, junctions and lengths
    std::string valueCaption;  // the swept field's caption, under the axis of values
    ChartAxis valueAxis;
    std::optional<std::int64_t> valueInUse;  // marked when it lies on the axis
    std::vector<ChartPanel> panels;          // time, then energy; none without figures
    std::vector<std::string> notes;
};

SensitivityChart BuildSensitivityChart(const TripSweep& sweep);

// The title naming the trip: its kind, points, junctions and lengths.
std::string TripTitle(const TripSweep& sweep);

}  // namespace kel::charts

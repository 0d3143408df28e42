// The axes of a sensitivity chart: which span each covers, where its ticks fall and how
// they are labelled. Whole numbers throughout (values, minutes, millilitres), so every
// front end that draws the chart gets the same axes. Values and figures are the core's,
// within the 32-bit range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kel::charts {

struct ChartAxis {
    std::int64_t low = 0;
    std::int64_t high = 1;
    std::vector<std::int64_t> ticks;  // ascending, each within [low, high]
    std::vector<std::string> labels;  // one a tick
};

// The first round value at or above value: 1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power
// of ten, whole numbers only (1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, …); 1 for
// anything below 1.
std::int64_t RoundValueAtOrAbove(std::int64_t value);

// The axis of the swept values: exactly lowest to highest (a single value gets one on
// each side), ticks at multiples of a 1-2-2.5-5 step, and the two ends labelled too
// where they do not crowd the nearest tick.
ChartAxis SweptAxis(std::int64_t lowest, std::int64_t highest);

// What a figure axis is worked out from: the largest of the three modes' figures at the
// value in use, when any was computed, and the extent of every line in the panel.
struct FigureExtent {
    std::optional<std::int64_t> highestInUse;
    std::optional<std::int64_t> lowest, highest;  // empty when the panel has no points
};

// A figure axis: from 0 (or a round value below a negative figure) up to the first round
// value at or above three times the highest figure in use, or at or above the lines' own
// highest where that is lower. Figures above the top are cut off at the top edge.
// unit is how many of the figure's own units a labelled unit holds: 1 for minutes, 1000
// for millilitres labelled as litres (with a decimal comma, as the figure fields write
// them).
ChartAxis FigureAxis(const FigureExtent& extent, std::int64_t unit);

// A figure in labelled units with so many decimals: 1500 with unit 1000 and one decimal is
// "1,5".
std::string UnitText(std::int64_t value, std::int64_t unit, int decimals);

// The decimals that write the value exactly in labelled units: 1 for 1500 in litres.
int DecimalsNeeded(std::int64_t value, std::int64_t unit);

}  // namespace kel::charts

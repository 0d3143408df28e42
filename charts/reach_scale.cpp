/*
 * Chooses the colour classes of a reach map and turns them into pixels and legend text. ScaleFor
 * looks at valued points only and sets round bounds, with one more colour than bounds. For gains
 * the bounds are symmetric about zero; for the other measures they start from the rounded-down
 * lowest value. ClassOf, OnContour and ReachLegend all read the bounds the same way, so the
 * contours and the legend's ranges agree.
 */
#include "charts/reach_scale.h"

#include <algorithm>
#include <array>
#include <limits>

#include "charts/concat.h"
#include "frontend/window_layout.h"

namespace kel::charts {
namespace {

// Five classes each side of zero for a gain, matching kDiverging's ten colours.
constexpr int kMaxClasses = 10;

// ColorBrewer's BrBG (brown to blue-green) and YlGnBu (yellow to blue), both safe for
// colour-blind readers.
constexpr std::array<Rgb, 10> kDiverging = {{{84, 48, 5},
                                             {140, 81, 10},
                                             {191, 129, 45},
                                             {223, 194, 125},
                                             {246, 232, 195},
                                             {199, 234, 229},
                                             {128, 205, 193},
                                             {53, 151, 143},
                                             {1, 102, 94},
                                             {0, 60, 48}}};
constexpr std::array<Rgb, 9> kSequential = {{{255, 255, 217},
                                             {237, 248, 177},
                                             {199, 233, 180},
                                             {127, 205, 187},
                                             {65, 182, 196},
                                             {29, 145, 192},
                                             {34, 94, 168},
                                             {37, 52, 148},
                                             {8, 29, 88}}};

// The first round step that splits the span into at most the given number of classes.
std::int64_t RoundStep(std::int64_t span, int classes, bool tenths) {
    static constexpr std::int64_t kSteps[] = {1,  2,  5,   10,  15,  20,  30,
                                              50, 60, 100, 120, 200, 300, 500};
    const std::int64_t scale = tenths ? 10 : 1;  // a share's classes are whole percents
    // The first width with span ≤ width × classes wins. For span 37 in 10 classes, widths 10 and
    // 20 are too small, so 5 × 10 = 50 gives step 5; a share span of 823 tenths gives 100. Callers
    // pass a span of at least 1.
    for (std::int64_t factor = 1;; factor *= 10) {
        for (const std::int64_t step : kSteps) {
            const std::int64_t width = step * factor * scale;
            if (span <= width * classes) return width;
        }
    }
}

std::int64_t FloorTo(std::int64_t value, std::int64_t step) {
    const std::int64_t q = value / step;
    // Rounds toward minus infinity: FloorTo(-7, 5) is -10 and FloorTo(7, 5) is 5.
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

Rgb SequentialColour(std::size_t k, std::size_t count) {
    if (count <= 1) return kSequential[4];
    // Spreads the classes over the nine colours from light to dark: three classes take indices 0,
    // 4 and 8.
    const std::size_t index = k * (kSequential.size() - 1) / (count - 1);
    return kSequential[index];
}

}  // namespace

int ReachScale::ClassOf(std::int32_t value) const {
    // upper_bound puts a value equal to a bound in the class above it: with bounds -10, 0, 10, the
    // value 0 is class 2 and -11 is class 0.
    return static_cast<int>(std::upper_bound(bounds.begin(), bounds.end(), std::int64_t{value}) -
                            bounds.begin());
}

std::string ReachScale::Label(std::int64_t value) const {
    // Tenths drop a zero decimal: 150 reads "15" and 155 reads "15.5".
    if (!InfoOf(measure).tenths) return std::to_string(value);
    const std::int64_t magnitude = value < 0 ? -value : value;
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += Concat(".", std::to_string(magnitude % 10));
    return text;
}

ReachScale ScaleFor(const ReachMap& map) {
    ReachScale scale;
    scale.measure = map.measure;
    const ReachMeasureInfo& info = InfoOf(map.measure);
    std::int64_t low = std::numeric_limits<std::int64_t>::max();
    std::int64_t high = std::numeric_limits<std::int64_t>::min();
    for (const ReachValue& v : map.values) {
        if (v.state != ReachState::Valued) continue;
        low = std::min<std::int64_t>(low, v.value);
        high = std::max<std::int64_t>(high, v.value);
    }
    // With no valued point there is one colour and no bounds, so ClassOf gives 0 for every value.
    if (low > high) {
        scale.colours = {info.diverging ? kDiverging[5] : kSequential[4]};
        return scale;
    }
    if (info.diverging) {
        // Symmetric about 0, so the colour of a gain says its sign at once.
        const std::int64_t reach = std::max({-low, high, std::int64_t{1}});
        scale.step = RoundStep(reach, kMaxClasses / 2, info.tenths);
        const std::int64_t classes =
            std::min<std::int64_t>((reach + scale.step - 1) / scale.step, 5);
        for (std::int64_t k = -classes + 1; k < classes; ++k)
            scale.bounds.push_back(k * scale.step);
        for (std::int64_t k = -classes; k < classes; ++k)
            scale.colours.push_back(kDiverging[static_cast<std::size_t>(k + 5)]);
        return scale;
    }
    scale.step = RoundStep(std::max<std::int64_t>(high - low, 1), kMaxClasses, info.tenths);
    // Low 3 and high 41 give step 5, first 0 and bounds 5 to 40, so nine classes.
    const std::int64_t first = FloorTo(low, scale.step);
    for (std::int64_t bound = first + scale.step; bound <= high; bound += scale.step)
        scale.bounds.push_back(bound);
    const std::size_t count = scale.bounds.size() + 1;
    for (std::size_t k = 0; k < count; ++k) scale.colours.push_back(SequentialColour(k, count));
    return scale;
}

bool ReachOverlaidAt(int x, int y) {
    // The panel's column, from the top of the picture (the logo) to the panel's foot.
    const Box& panel = kControlPanel;
    // Leaves out the control panel's columns from the top of the picture down to the panel's foot;
    // everything below and beside them is overlaid.
    return !(x >= panel.left && x < panel.left + panel.width && y < panel.top + panel.height);
}

std::optional<Rgb> ReachOverlayColour(const ReachMap& map, const ReachScale& scale, int x, int y) {
    if (!ReachOverlaidAt(x, y)) return std::nullopt;
    // The contour test comes before the point's state, so a contour pixel replaces its class
    // colour.
    if (OnContour(map, scale, x, y)) return kContourColour;
    const ReachValue& v = map.At(x, y);
    switch (v.state) {
        case ReachState::Valued: return scale.ColourOf(v.value);
        // Bicycle trips hatched, so they read apart from the classes' greys-free colours.
        case ReachState::Bicycle: return (x + y) % 6 < 2 ? kFailedColour : kBicycleColour;
        case ReachState::Failed: return kFailedColour;
        case ReachState::NotValued: return kNotValuedColour;
    }
    return kFailedColour;
}

std::vector<ReachLegendEntry> ReachLegend(const ReachScale& scale) {
    const ReachMeasureInfo& info = InfoOf(scale.measure);
    std::vector<ReachLegendEntry> legend;
    const auto bound = [&](std::size_t k) { return scale.Label(scale.bounds[k]); };
    // Walks from the highest class down, so high values are listed first; this relies on there
    // being one more colour than bounds. Bounds 5 and 10 give "10 and above", "5 to below 10" and
    // "below 5".
    for (std::size_t k = scale.colours.size(); k-- > 0;) {
        std::string text;
        if (scale.bounds.empty()) {
            text = "every value";
        } else if (k == 0) {
            text = Concat("below ", bound(0));
        } else if (k == scale.bounds.size()) {
            text = Concat(bound(k - 1), " and above");
        } else {
            text = Concat(bound(k - 1), " to below ", bound(k));
        }
        legend.push_back({scale.colours[k], Concat(text, " ", info.unit)});
    }
    legend.push_back({kBicycleColour, kBicycleLegend});
    legend.push_back({kFailedColour, kFailedLegend});
    // Only the share measures get this entry, since only Share yields NotValued.
    if (info.tenths) legend.push_back({kNotValuedColour, kNotValuedLegend});
    legend.push_back(
        {kContourColour, Concat("contour every ", scale.Label(scale.step), " ", info.unit), true});
    legend.push_back({kOriginGreen, "origin"});
    return legend;
}

std::string ReachValueText(const ReachValue& value, ReachMeasure measure) {
    switch (value.state) {
        case ReachState::Bicycle: return kBicycleLegend;
        case ReachState::Failed: return kFailedLegend;
        case ReachState::NotValued: return kNotValuedLegend;
        case ReachState::Valued: break;
    }
    const ReachMeasureInfo& info = InfoOf(measure);
    const std::string number = info.tenths ? TenthsText(value.value) : std::to_string(value.value);
    return Concat(number, " ", info.unit);
}

bool OnContour(const ReachMap& map, const ReachScale& scale, int x, int y) {
    const ReachValue& here = map.At(x, y);
    if (here.state != ReachState::Valued) return false;
    const int mine = scale.ClassOf(here.value);
    const auto differs = [&](int nx, int ny) {
        if (nx >= map.width || ny >= map.height) return false;
        const ReachValue& there = map.At(nx, ny);
        return there.state == ReachState::Valued && scale.ClassOf(there.value) != mine;
    };
    // Only the right and lower neighbours are compared, so each boundary is marked once, on its
    // left or upper side. A neighbour without a value, or past the map's edge, never makes a
    // contour.
    return differs(x + 1, y) || differs(x, y + 1);
}

}  // namespace kel::charts

/*
 * Builds a trip's sensitivity chart from its sweep. For each of two panels, time and energy, every
 * mode's figures become a line that breaks where figures are missing, and the modes' figures at
 * the value in use become labels. The panel's axis comes from the extent of those figures, and the
 * panel is flagged when its highest figure lies above that axis. BuildSensitivityChart then sets
 * the shared axis of swept values and drops the in-use labels when that value falls off the axis.
 * Last, it appends notes for failed stretches, for an off-axis value in use and for cut panels, in
 * that order.
 */
#include "charts/sensitivity_chart.h"

#include <algorithm>
#include <string_view>

#include "charts/concat.h"

namespace kel::charts {
namespace {

using Figure = std::optional<std::int32_t> SweepPoint::*;

// Colours from a palette colour-blind readers tell apart, and a dash pattern of each
// mode's own, so the chart reads in grey print too.
struct Mode {
    const char* name;
    const char* colour;
    const char* dashes;
    int widthTenths;
    Figure time;
    Figure energy;  // none for the kel's time on the rail network alone
};

// This order is the order of each panel's lines and of its in-use labels.
constexpr Mode kModes[] = {
    {"car", "#d55e00", "", 25, &SweepPoint::carMinutes, &SweepPoint::carMillilitres},
    {"kel", "#0072b2", "9 5", 25, &SweepPoint::kelMinutes, &SweepPoint::kelMillilitres},
    {"maxi-kel", "#009e73", "12 4 2 4", 25, &SweepPoint::maxiMinutes, &SweepPoint::maxiMillilitres},
};
// Drawn in kel's colour but thinner and with finer dashes. Its energy pointer is null, so it may
// only be read through time; PanelOf adds it only to the time panel of a rail trip.
constexpr Mode kOnLine{"kel on-line", "#0072b2", "2 4", 12, &SweepPoint::kelOnLineMinutes, nullptr};

// The unit each panel hands to FigureAxis and UnitText: 1 for time figures, 1000 for energy
// figures shown in litres.
constexpr std::int64_t kMinutes = 1;
constexpr std::int64_t kMillilitresInLitre = 1000;

struct PanelKind {
    bool time;  // travel times, or else energies
    const char* title;
    std::int64_t unit;
    const char* unitText;  // after a figure in use
    const char* cutText;   // what the cut note calls the figures
};

constexpr PanelKind kTimePanel{true, "Travel time [min]", kMinutes, "min", "Travel times"};
constexpr PanelKind kEnergyPanel{false, "Energy per passenger [litre]", kMillilitresInLitre, "l",
                                 "Energies per passenger"};

// Breaks the line wherever a point lacks the figure. Figures at the first two points, none at the
// third and figures at the last two give two runs of two points. Consecutive gaps start no empty
// runs, because only a non-empty run is pushed.
ChartLine LineOf(const Mode& mode, Figure figure, const TripSweep& sweep) {
    ChartLine line{mode.name, mode.colour, mode.dashes, mode.widthTenths, {}};
    std::vector<ChartPoint> run;
    for (const SweepPoint& point : sweep.points) {
        if (const std::optional<std::int32_t>& value = point.*figure) {
            run.push_back({point.value, *value});
        } else if (!run.empty()) {
            line.runs.push_back(std::move(run));
            // A moved-from vector is valid but unspecified, so it is cleared before it is reused.
            run.clear();
        }
    }
    if (!run.empty()) line.runs.push_back(std::move(run));
    return line;
}

// The first point seeds each bound through value_or, so the extent stays empty when no line has a
// point. The in-use figures count only towards highestInUse.
FigureExtent ExtentOf(const std::vector<ChartLine>& lines, const std::vector<InUseFigure>& inUse) {
    FigureExtent extent;
    for (const ChartLine& line : lines) {
        for (const auto& run : line.runs) {
            for (const ChartPoint& point : run) {
                extent.lowest = std::min(extent.lowest.value_or(point.figure), point.figure);
                extent.highest = std::max(extent.highest.value_or(point.figure), point.figure);
            }
        }
    }
    for (const InUseFigure& figure : inUse) {
        extent.highestInUse = std::max(extent.highestInUse.value_or(figure.figure), figure.figure);
    }
    return extent;
}

std::string FigureText(std::int64_t figure, const PanelKind& kind) {
    // Energy always gets three decimals and time none, whatever the figure.
    const int decimals = kind.unit == kMillilitresInLitre ? 3 : 0;
    return Concat(UnitText(figure, kind.unit, decimals), " ", kind.unitText);
}

ChartPanel PanelOf(const TripSweep& sweep, const PanelKind& kind) {
    const bool time = kind.time;
    ChartPanel panel;
    panel.title = kind.title;
    for (const Mode& mode : kModes) {
        const Figure figure = time ? mode.time : mode.energy;
        panel.lines.push_back(LineOf(mode, figure, sweep));
        // A label needs both a computed in-use point and this mode's figure in it; without that
        // figure the mode simply goes unlabelled.
        if (sweep.inUse && (*sweep.inUse).*figure) {
            const std::int64_t value = *((*sweep.inUse).*figure);
            panel.inUse.push_back(
                {Concat(mode.name, " ", FigureText(value, kind)), mode.colour, value});
        }
    }
    if (time && sweep.kind == TripKind::Rail) {
        panel.lines.push_back(LineOf(kOnLine, kOnLine.time, sweep));
    }
    const FigureExtent extent = ExtentOf(panel.lines, panel.inUse);
    panel.axis = FigureAxis(extent, kind.unit);
    // Only the lines' highest figure decides the cut; a panel without points has no highest and is
    // never cut.
    panel.cut = extent.highest && *extent.highest > panel.axis.high;
    return panel;
}

std::string CutNote(const ChartPanel& panel, const PanelKind& kind) {
    // Written short: 10 l, not 10,000 l.
    const std::int64_t high = panel.axis.high;
    const std::string top = UnitText(high, kind.unit, DecimalsNeeded(high, kind.unit));
    return Concat(kind.cutText, " above ", top, " ", kind.unitText,
                  " are cut off at the top edge of their panel.");
}

// Each stretch of values where the calculation failed, with its message.
void AddFailureNotes(const TripSweep& sweep, std::vector<std::string>& notes) {
    const std::string& caption = sweep.parameterCaption;
    // Groups consecutive points with the same failure text; k jumps to the group's end, which is
    // always past k. With values 10, 20, 30 failing as "", "X", "X", one note covers 20 to 30. The
    // same message in separate stretches gives one note per stretch.
    for (std::size_t k = 0; k < sweep.points.size();) {
        const SweepPoint& first = sweep.points[k];
        std::size_t end = k + 1;
        while (end < sweep.points.size() && sweep.points[end].failure == first.failure) ++end;
        if (!first.failure.empty()) {
            const SweepPoint& last = sweep.points[end - 1];
            std::string values = Concat(caption, " = ", std::to_string(first.value));
            if (last.value != first.value) values += Concat(" to ", std::to_string(last.value));
            notes.push_back(Concat(values, ": \"", first.failure,
                                   "\"; the lines break where their figures are missing."));
        }
        k = end;
    }
}

}  // namespace

std::string TripTitle(const TripSweep& sweep) {
    const std::string trip =
        Concat("(", std::to_string(sweep.origin.x), ", ", std::to_string(sweep.origin.y), ") to (",
               std::to_string(sweep.destination.x), ", ", std::to_string(sweep.destination.y), ")");
    // A sweep whose plan failed holds no kind, junctions or lengths, so the title gives only the
    // points and the failure.
    if (!sweep.planFailure.empty()) return Concat("Trip ", trip, ": ", sweep.planFailure);
    const char* kind = sweep.kind == TripKind::Rail       ? "Rail trip"
                       : sweep.kind == TripKind::RoadOnly ? "Road-only trip"
                                                          : "Bicycle trip";
    return Concat(kind, " ", trip, ", junction ", std::to_string(sweep.entryJunction),
                  " to junction ", std::to_string(sweep.exitJunction), ": road ",
                  std::to_string(sweep.roadMetres), " m, rail ", std::to_string(sweep.railMetres),
                  " m");
}

SensitivityChart BuildSensitivityChart(const TripSweep& sweep) {
    SensitivityChart chart;
    chart.title = TripTitle(sweep);
    chart.valueCaption = sweep.parameterCaption;
    // With no points the chart keeps its default axis and gets no panels; only a failed plan skips
    // the note, since its message is already in the title.
    if (sweep.points.empty()) {
        if (sweep.planFailure.empty()) {
            chart.notes.push_back("A bicycle trip has no figures to chart.");
        }
        return chart;
    }
    // The axis spans the smallest to the largest swept value, whatever order the points come in.
    const auto [lowest, highest] = std::minmax_element(
        sweep.points.begin(), sweep.points.end(),
        [](const SweepPoint& a, const SweepPoint& b) { return a.value < b.value; });
    chart.valueAxis = SweptAxis(lowest->value, highest->value);
    const PanelKind* kinds[] = {&kTimePanel, &kEnergyPanel};
    for (const PanelKind* kind : kinds) chart.panels.push_back(PanelOf(sweep, *kind));
    // The value in use is marked only within the axis bounds; otherwise the labels go and a note
    // is added below.
    if (sweep.valueInUse >= chart.valueAxis.low && sweep.valueInUse <= chart.valueAxis.high) {
        chart.valueInUse = sweep.valueInUse;
    } else {
        // Its figures are not beside a mark: no label without one.
        for (ChartPanel& panel : chart.panels) panel.inUse.clear();
    }
    AddFailureNotes(sweep, chart.notes);
    if (!chart.valueInUse) {
        chart.notes.push_back(Concat("The value in use, ", sweep.parameterCaption, " = ",
                                     std::to_string(sweep.valueInUse),
                                     ", lies outside the values drawn."));
    }
    // Panels were pushed in the order of kinds, so panels[k] pairs with kinds[k].
    for (std::size_t k = 0; k < chart.panels.size(); ++k) {
        if (chart.panels[k].cut) chart.notes.push_back(CutNote(chart.panels[k], *kinds[k]));
    }
    return chart;
}

}  // namespace kel::charts

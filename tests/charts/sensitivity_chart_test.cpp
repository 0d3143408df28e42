// What the sensitivity chart shows for a trip swept over each field's whole range, as the
// desktop window draws it: its axes, the figures in use, and the notes.
#include "charts/sensitivity_chart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/trip_sweep.h"
#include "core/route_table.h"

namespace {

using kel::AssumptionSet;
using kel::MapPoint;
using kel::Parameter;
using kel::charts::SensitivityChart;

const MapPoint kRailOrigin{160, 690};
const MapPoint kRailDestination{470, 160};
const MapPoint kRoadOrigin{400, 300};
const MapPoint kRoadDestination{460, 300};

class SensitivityChartTest : public testing::Test {
protected:
    static void SetUpTestSuite() { kel::FillNetworkTables(); }
};

std::vector<std::int32_t> WholeRange(Parameter parameter) {
    std::vector<std::int32_t> values;
    const kel::ParameterInfo& info = kel::InfoOf(parameter);
    for (std::int32_t v = info.minimum; v <= info.maximum; ++v) values.push_back(v);
    return values;
}

SensitivityChart ChartOf(MapPoint origin, MapPoint destination, Parameter parameter,
                         const AssumptionSet& assumptions = AssumptionSet::Defaults()) {
    return kel::charts::BuildSensitivityChart(
        kel::charts::SweepTrip(origin, destination, assumptions, parameter, WholeRange(parameter)));
}

std::vector<std::string> InUseTexts(const kel::charts::ChartPanel& panel) {
    std::vector<std::string> texts;
    for (const auto& figure : panel.inUse) texts.push_back(figure.text);
    return texts;
}

struct AxisCase {
    Parameter parameter;
    std::int64_t railTimeTop, railEnergyTop;  // minutes, millilitres
    std::int64_t roadTimeTop, roadEnergyTop;
};

// Under the defaults the rail trip's largest figures in use are the car's 65 min and
// 2,846 l, which put the tops at 200 min and 10 l; the road-only trip's are the maxi-kel's
// 15 min and the car's 0,348 l, for 50 min and 1,5 l. Where the lines stay lower, the axis
// ends at the first round value above them instead.
TEST_F(SensitivityChartTest, AxesOverEveryFieldsWholeRange) {
    const AxisCase cases[] = {
        {Parameter::KelRoadSpeed, 100, 3000, 50, 400},
        {Parameter::CarRoadSpeed, 200, 3000, 50, 400},
        {Parameter::MaxiRoadSpeed, 150, 3000, 50, 400},
        {Parameter::RailSpeed, 200, 3000, 15, 400},
        {Parameter::CarHighwaySpeed, 200, 3000, 15, 400},
        {Parameter::JunctionDelay, 80, 3000, 15, 400},
        {Parameter::HighwayRailFactor, 80, 3000, 15, 400},
        {Parameter::MaxiDetourFactor, 80, 3000, 30, 400},
        {Parameter::MaxiFillFactor, 80, 10000, 15, 1500},
        {Parameter::CarFillFactor, 80, 4000, 15, 500},
        {Parameter::KelRoadEfficiency, 80, 3000, 15, 1000},
        {Parameter::CarRoadEfficiency, 80, 4000, 15, 1000},
        {Parameter::MaxiRoadEfficiency, 80, 3000, 15, 400},
        {Parameter::KelRailEfficiency, 80, 3000, 15, 400},
        {Parameter::CarHighwayEfficiency, 80, 10000, 15, 400},
        {Parameter::MaxiRailEfficiency, 80, 3000, 15, 400},
        {Parameter::KelTrainFactor, 80, 3000, 15, 400},
        {Parameter::MaxiTrainFactor, 80, 3000, 15, 400},
    };
    ASSERT_EQ(std::size(cases), std::size_t{kel::kParameterCount});
    for (const AxisCase& c : cases) {
        const kel::ParameterInfo& info = kel::InfoOf(c.parameter);
        SCOPED_TRACE(std::string(info.name));
        for (const bool rail : {true, false}) {
            const SensitivityChart chart =
                rail ? ChartOf(kRailOrigin, kRailDestination, c.parameter)
                     : ChartOf(kRoadOrigin, kRoadDestination, c.parameter);
            SCOPED_TRACE(rail ? "rail trip" : "road-only trip");
            EXPECT_EQ(chart.valueAxis.low, info.minimum);
            EXPECT_EQ(chart.valueAxis.high, info.maximum);
            EXPECT_EQ(chart.valueInUse, info.defaultValue);
            EXPECT_EQ(chart.valueCaption, info.caption);
            ASSERT_EQ(chart.panels.size(), 2u);
            EXPECT_EQ(chart.panels[0].axis.low, 0);
            EXPECT_EQ(chart.panels[0].axis.high, rail ? c.railTimeTop : c.roadTimeTop);
            EXPECT_EQ(chart.panels[1].axis.low, 0);
            EXPECT_EQ(chart.panels[1].axis.high, rail ? c.railEnergyTop : c.roadEnergyTop);
            const std::vector<std::string> times =
                rail ? std::vector<std::string>{"car 65 min", "kel 34 min", "maxi-kel 39 min"}
                     : std::vector<std::string>{"car 8 min", "kel 8 min", "maxi-kel 15 min"};
            const std::vector<std::string> energies =
                rail ? std::vector<std::string>{"car 2,846 l", "kel 0,722 l", "maxi-kel 0,347 l"}
                     : std::vector<std::string>{"car 0,348 l", "kel 0,209 l", "maxi-kel 0,151 l"};
            EXPECT_EQ(InUseTexts(chart.panels[0]), times);
            EXPECT_EQ(InUseTexts(chart.panels[1]), energies);
        }
    }
}

// Near-zero rail speeds give times of hundreds of minutes: they are cut off at the top, the
// note says so, and the speeds that fail are named by the field's caption.
TEST_F(SensitivityChartTest, NotesNameTheFieldAndTheCut) {
    const SensitivityChart chart = ChartOf(kRailOrigin, kRailDestination, Parameter::RailSpeed);
    EXPECT_TRUE(chart.panels[0].cut);
    EXPECT_FALSE(chart.panels[1].cut);
    const std::vector<std::string> notes = {
        "Average Speed on Rail [km/h] = 0 to 1: \"Floating point division by zero\"; the "
        "lines break where their figures are missing.",
        "Travel times above 200 min are cut off at the top edge of their panel.",
    };
    EXPECT_EQ(chart.notes, notes);
    // The lines themselves keep every figure; only the drawing cuts them.
    const auto& kel = chart.panels[0].lines[1];
    EXPECT_EQ(kel.name, "kel");
    EXPECT_EQ(kel.runs.size(), 1u);
    EXPECT_EQ(kel.runs[0].front().value, 2);
    EXPECT_GT(kel.runs[0].front().figure, 200);

    const SensitivityChart fill = ChartOf(kRailOrigin, kRailDestination, Parameter::MaxiFillFactor);
    EXPECT_EQ(fill.notes.back(),
              "Energies per passenger above 10 l are cut off at the top edge of their panel.");
}

// A value in use outside the field's range (typed, not yet committed) is no mark on the axis
// and labels no figures; the note gives it.
TEST_F(SensitivityChartTest, ValueInUseOutsideTheRange) {
    AssumptionSet assumptions = AssumptionSet::Defaults();
    assumptions.Set(Parameter::KelRoadSpeed, 200);
    const SensitivityChart chart =
        ChartOf(kRailOrigin, kRailDestination, Parameter::KelRoadSpeed, assumptions);
    EXPECT_FALSE(chart.valueInUse.has_value());
    EXPECT_TRUE(chart.panels[0].inUse.empty());
    EXPECT_TRUE(chart.panels[1].inUse.empty());
    EXPECT_NE(std::find(chart.notes.begin(), chart.notes.end(),
                        "The value in use, Kel Speed on Road [km/h] = 200, lies outside the "
                        "values drawn."),
              chart.notes.end());
}

TEST_F(SensitivityChartTest, BicycleTripHasNothingToDraw) {
    const SensitivityChart chart = ChartOf({300, 400}, {320, 420}, Parameter::RailSpeed);
    EXPECT_TRUE(chart.panels.empty());
    EXPECT_EQ(chart.notes, std::vector<std::string>{"A bicycle trip has no figures to chart."});
}

}  // namespace

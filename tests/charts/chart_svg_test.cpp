// The chart as an SVG document: the same bytes every time, text escaped, and no line drawn
// above the top of its panel however large its figures.
#include "charts/chart_svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "charts/trip_sweep.h"
#include "core/route_table.h"

namespace {

using kel::Parameter;

// The rail trip's chart over a parameter's whole range.
kel::charts::SensitivityChart RailTripChart(Parameter parameter) {
    kel::FillNetworkTables();
    const kel::ParameterInfo& info = kel::InfoOf(parameter);
    std::vector<std::int32_t> values;
    for (std::int32_t v = info.minimum; v <= info.maximum; ++v) values.push_back(v);
    return kel::charts::BuildSensitivityChart(kel::charts::SweepTrip(
        {160, 690}, {470, 160}, kel::AssumptionSet::Defaults(), parameter, values));
}

kel::charts::SensitivityChart RailSpeedChart() { return RailTripChart(Parameter::RailSpeed); }

// The numbers of every match of the attribute in the document.
std::vector<double> Numbers(const std::string& svg, const std::string& pattern) {
    std::vector<double> numbers;
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), expression);
         it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stod((*it)[1].str()));
    }
    return numbers;
}

TEST(ChartSvg, IsTheSameEveryTimeAndNamesItsSize) {
    const kel::charts::SensitivityChart chart = RailSpeedChart();
    const std::string svg = kel::charts::ChartSvg(chart, 1000, 640);
    EXPECT_EQ(svg, kel::charts::ChartSvg(chart, 1000, 640));
    EXPECT_NE(svg.find("width=\"1000\" height=\"640\" viewBox=\"0 0 1000 640\""),
              std::string::npos);
    // A size below the least the layout is made for is laid out larger in its own
    // proportions and scaled down as a whole.
    EXPECT_NE(kel::charts::ChartSvg(chart, 300, 200).find("viewBox=\"0 0 600 400\""),
              std::string::npos);
    EXPECT_NE(kel::charts::ChartSvg(chart, 200, 640).find("viewBox=\"0 0 480 1536\""),
              std::string::npos);
    // The failure's quotes in the note are escaped; the figures in use are labelled.
    EXPECT_NE(svg.find("&quot;Floating point division by zero&quot;"), std::string::npos);
    EXPECT_EQ(svg.find("\"Floating"), std::string::npos);
    for (const char* label :
         {">car 65 min<", ">kel 34 min<", ">maxi-kel 39 min<", ">car 2,846 l<", ">in use: 120<"}) {
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
}

struct Frame {
    double top, bottom;
};

// The panels' frames, top to bottom.
std::vector<Frame> Frames(const std::string& svg) {
    std::vector<Frame> frames;
    const std::regex frame(
        R"re(<rect x="[0-9.]+" y="([0-9.]+)" width="[0-9.]+" height="([0-9.]+)"[^>]*stroke="#909090")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), frame);
         it != std::sregex_iterator(); ++it) {
        const double top = std::stod((*it)[1].str());
        frames.push_back({top, top + std::stod((*it)[2].str())});
    }
    return frames;
}

// Near-zero rail speeds give times far above the time panel's top, near-empty maxi-kels
// energies far above the energy panel's: every line, and every point drawn alone, lies
// inside the frame of one panel.
TEST(ChartSvg, LinesAreCutAtTheTopOfTheirPanel) {
    for (const Parameter parameter : {Parameter::RailSpeed, Parameter::MaxiFillFactor}) {
        const kel::charts::SensitivityChart chart = RailTripChart(parameter);
        const bool timeCut = parameter == Parameter::RailSpeed;
        SCOPED_TRACE(timeCut ? "rail speed" : "maxi-kel fill factor");
        ASSERT_EQ(chart.panels[0].cut, timeCut);
        ASSERT_EQ(chart.panels[1].cut, !timeCut);
        const std::string svg = kel::charts::ChartSvg(chart, 1000, 640);
        const std::vector<Frame> frames = Frames(svg);
        ASSERT_EQ(frames.size(), 2u);
        std::vector<std::vector<double>> shapes;
        const std::regex polyline(R"re(<polyline points="([^"]*)")re");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline);
             it != std::sregex_iterator(); ++it) {
            shapes.push_back(Numbers((*it)[1].str(), R"(,(-?[0-9.]+))"));
        }
        for (const double y : Numbers(svg, R"re(<circle cx="[0-9.]+" cy="(-?[0-9.]+)")re")) {
            shapes.push_back({y});
        }
        ASSERT_GT(shapes.size(), 6u);
        for (const std::vector<double>& ys : shapes) {
            const auto [lowest, highest] = std::minmax_element(ys.begin(), ys.end());
            const bool inOne = std::any_of(frames.begin(), frames.end(), [&](const Frame& f) {
                return *lowest >= f.top && *highest <= f.bottom;
            });
            EXPECT_TRUE(inOne) << "a line from y " << *lowest << " to " << *highest;
        }
    }
}

}  // namespace

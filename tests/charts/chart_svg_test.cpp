// The chart as an SVG document: the same bytes every time, text escaped, and no line drawn
// above the top of its panel however large its figures.
#include "charts/chart_svg.h"

#include <gtest/gtest.h>

#include <regex>

#include "charts/trip_sweep.h"
#include "core/route_table.h"

namespace {

using kel::Parameter;

kel::charts::SensitivityChart RailSpeedChart() {
    kel::FillNetworkTables();
    std::vector<std::int32_t> values;
    for (std::int32_t v = 0; v <= 175; ++v) values.push_back(v);
    return kel::charts::BuildSensitivityChart(kel::charts::SweepTrip(
        {160, 690}, {470, 160}, kel::AssumptionSet::Defaults(), Parameter::RailSpeed, values));
}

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
    // A size below the least the layout is made for is drawn at that and scaled down.
    EXPECT_NE(kel::charts::ChartSvg(chart, 300, 200).find("viewBox=\"0 0 480 400\""),
              std::string::npos);
    // The failure's quotes in the note are escaped; the figures in use are labelled.
    EXPECT_NE(svg.find("&quot;Floating point division by zero&quot;"), std::string::npos);
    EXPECT_EQ(svg.find("\"Floating"), std::string::npos);
    for (const char* label :
         {">car 65 min<", ">kel 34 min<", ">maxi-kel 39 min<", ">car 2,846 l<", ">in use: 120<"}) {
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
}

// The rail speeds near 0 give times far above the time panel's top of 200 min: every point
// of every line lies at or below the panel's frame.
TEST(ChartSvg, LinesAreCutAtTheTopOfTheirPanel) {
    const std::string svg = kel::charts::ChartSvg(RailSpeedChart(), 1000, 640);
    const std::vector<double> frameTops =
        Numbers(svg, R"re(<rect x="[0-9.]+" y="([0-9.]+)"[^>]*stroke="#909090")re");
    ASSERT_EQ(frameTops.size(), 2u);
    const std::regex polyline(R"re(<polyline points="([^"]*)")re");
    int points = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline);
         it != std::sregex_iterator(); ++it) {
        const std::string list = (*it)[1].str();
        for (const double y : Numbers(list, R"(,(-?[0-9.]+))")) {
            EXPECT_GE(y, frameTops[0]);
            ++points;
        }
    }
    EXPECT_GT(points, 1000);
}

}  // namespace

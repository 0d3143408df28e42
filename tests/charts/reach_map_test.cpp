/*
 * Tests the reach map and its colour scale. ComputeReachMap gives each map point a state and a
 * value, ScaleFor turns those values into classes, colours and legend entries, and MapOf builds
 * maps directly so the scale tests see only chosen figures.
 */
#include "charts/reach_map.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/reach_scale.h"
#include "core/junction_network.h"

namespace kel::charts {
namespace {

TEST(ReachMeasureTest, SharesRoundHalfAwayFromZeroInTenths) {
    struct Case {
        std::int64_t part, whole;
        std::int32_t tenths;
    };
    const Case cases[] = {
        {618, 2056, 301},             // 30.058 %
        {1, 2000, 1},                 // 0.05 % rounds up
        {1, 2001, 0},                 // 0.0499... % rounds down
        {-1, 2000, -1},               // a negative figure rounds away from zero too
        {1, -2000, -1},               //
        {2056, 2056, 1000},           // 100.0 %
        {2147483647, 1, 2147483647},  // kept within 32 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShareInTenths(c.part, c.whole), c.tenths) << c.part << "/" << c.whole;
    }
}

TEST(ReachMeasureTest, NamedAsOnTheCommandLine) {
    for (const ReachMeasureInfo& info : kReachMeasures) {
        EXPECT_EQ(ReachMeasureNamed(info.name), info.measure);
        // The addresses are compared, so InfoOf must return the table's own row.
        EXPECT_EQ(&InfoOf(info.measure), &info);
    }
    EXPECT_EQ(ReachMeasureNamed("kel-minutes-lost"), std::nullopt);
}

TEST(ReachMapTest, BicycleFailingAndValuedPointsAreTold) {
    const AssumptionSet defaults = AssumptionSet::Defaults();
    const MapPoint origin{450, 360};
    const ReachMap map =
        ComputeReachMap(origin, defaults, ReachMeasure::KelMinutesSaved, 915, 730, 1);
    EXPECT_EQ(map.At(450, 360).state, ReachState::Failed);  // the same point twice
    // A point a few pixels from the origin is a bicycle trip, and a distant point gets a value.
    EXPECT_EQ(map.At(460, 365).state, ReachState::Bicycle);
    EXPECT_EQ(map.At(100, 200).state, ReachState::Valued);

    AssumptionSet noCarEnergy = defaults;
    noCarEnergy.Set(Parameter::CarFillFactor, 0);  // every figure fails: a division by zero
    const ReachMap failing =
        ComputeReachMap(origin, noCarEnergy, ReachMeasure::KelEnergyShare, 40, 30, 2);
    for (const ReachValue& v : failing.values) EXPECT_NE(v.state, ReachState::Valued);
}

TEST(ReachMapTest, TheSameOnAnyNumberOfThreads) {
    const MapPoint junction{JunctionX[5], JunctionY[5]};
    const ReachMap one = ComputeReachMap(junction, AssumptionSet::Defaults(),
                                         ReachMeasure::MaxiEnergyShare, 915, 60, 1);
    const ReachMap three = ComputeReachMap(junction, AssumptionSet::Defaults(),
                                           ReachMeasure::MaxiEnergyShare, 915, 60, 3);
    // One thread and three threads must give equal values, compared point by point in order.
    EXPECT_EQ(one.values, three.values);
}

// Builds a map holding just the given values, each marked Valued.
ReachMap MapOf(ReachMeasure measure, std::vector<std::int32_t> values) {
    ReachMap map{{0, 0}, measure, static_cast<int>(values.size()), 1, {}};
    for (const std::int32_t v : values) map.values.push_back({v, ReachState::Valued});
    return map;
}

TEST(ReachScaleTest, GainsGetRoundClassesSymmetricAboutZero) {
    const ReachScale scale = ScaleFor(MapOf(ReachMeasure::KelMinutesSaved, {-7, 0, 3, 38}));
    // With values from -7 to 38, the classes are 10 minutes wide and the bounds run from -30 to 30
    // on both sides of zero.
    EXPECT_EQ(scale.step, 10);
    EXPECT_EQ(scale.bounds, (std::vector<std::int64_t>{-30, -20, -10, 0, 10, 20, 30}));
    ASSERT_EQ(scale.colours.size(), scale.bounds.size() + 1);
    // The legend's classes: a value takes the colour of the class whose bounds hold it.
    EXPECT_EQ(scale.ClassOf(-7), 3);
    // A class index counts the bounds at or below the value: -7 passes three, 0 and 9 pass four,
    // 10 passes five, and 38 passes all seven.
    EXPECT_EQ(scale.ClassOf(0), 4);
    EXPECT_EQ(scale.ClassOf(9), 4);
    EXPECT_EQ(scale.ClassOf(10), 5);
    EXPECT_EQ(scale.ClassOf(38), 7);
    EXPECT_EQ(scale.ColourOf(38), scale.colours.back());
    EXPECT_NE(scale.ColourOf(-1), scale.ColourOf(0));  // the sign shows at once
}

TEST(ReachScaleTest, TheLegendShowsEachClassWithTheColourItsValuesGet) {
    const ReachScale scale = ScaleFor(MapOf(ReachMeasure::KelMinutesSaved, {-7, 0, 3, 38}));
    const std::vector<ReachLegendEntry> legend = ReachLegend(scale);
    struct Case {
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {{38, "30 and above min"},
                          {3, "0 to below 10 min"},
                          {0, "0 to below 10 min"},
                          {-7, "-10 to below 0 min"},
                          {-31, "below -30 min"}};
    // Each legend entry is found by its text, and its colour must match what ColourOf gives a
    // value in that class.
    for (const Case& c : cases) {
        const auto entry =
            std::find_if(legend.begin(), legend.end(),
                         [&](const ReachLegendEntry& e) { return e.text == c.text; });
        ASSERT_NE(entry, legend.end()) << c.text;
        EXPECT_EQ(entry->colour, scale.ColourOf(c.value)) << c.value;
    }
}

TEST(ReachScaleTest, SharesGetWholePercentClassesOverTheirRange) {
    const ReachScale scale = ScaleFor(MapOf(ReachMeasure::KelEnergyShare, {123, 301, 977}));
    // Shares are in tenths, so a step of 100 is 10 %, and Label divides by ten: 200 reads "20" and
    // -15 reads "-1.5".
    EXPECT_EQ(scale.step, 100);  // 10 %
    EXPECT_EQ(scale.bounds.front(), 200);
    EXPECT_EQ(scale.bounds.back(), 900);
    EXPECT_EQ(scale.Label(200), "20");
    EXPECT_EQ(scale.Label(-15), "-1.5");
    // 123 lies below the first bound, 200, and takes class 0; 977 lies above the last bound, 900,
    // and takes the top index, which equals the number of bounds.
    EXPECT_EQ(scale.ClassOf(123), 0);
    EXPECT_EQ(scale.ClassOf(977), static_cast<int>(scale.bounds.size()));
}

TEST(ReachScaleTest, ThePanelAndTheLogoKeepTheirLook) {
    // Points inside the logo or the panel are left uncovered, while points beside or below them
    // are overlaid.
    EXPECT_TRUE(ReachOverlaidAt(100, 100));
    EXPECT_FALSE(ReachOverlaidAt(700, 40));   // the logo
    EXPECT_FALSE(ReachOverlaidAt(700, 400));  // the panel
    EXPECT_TRUE(ReachOverlaidAt(700, 710));   // below the panel
}

}  // namespace
}  // namespace kel::charts

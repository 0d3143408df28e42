// Round values, ticks and labels of the chart's axes.
#include "charts/chart_axis.h"

#include <gtest/gtest.h>

namespace {

using kel::charts::ChartAxis;
using kel::charts::FigureAxis;
using kel::charts::FigureExtent;
using kel::charts::RoundValueAtOrAbove;
using kel::charts::SweptAxis;
using kel::charts::UnitText;

TEST(RoundValueAtOrAbove, IsTheFirstOfOneToEightTimesAPowerOfTenNotBelow) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {-5, 1},    {0, 1},       {1, 1},
        {2, 2},     {7, 8},       {9, 10},
        {11, 15},   {16, 20},     {21, 25},
        {26, 30},   {31, 40},     {41, 50},
        {51, 60},   {61, 80},     {81, 100},
        {195, 200}, {3001, 4000}, {8538, 10000},
        {15, 15},   {251, 300},   {6442450941, 8000000000},
    };
    for (const auto& [value, round] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(RoundValueAtOrAbove(value), round);
    }
}

struct SweptCase {
    std::int64_t lowest, highest;
    std::vector<std::int64_t> ticks;
    std::vector<std::string> labels;
};

// The swept axis spans exactly the values; its ends are labelled where a tick would not
// crowd them.
TEST(SweptAxis, SpansExactlyTheValuesWithRoundTicks) {
    const SweptCase cases[] = {
        {0, 175, {0, 25, 50, 75, 100, 125, 150, 175}, {}},
        {5, 60, {5, 10, 20, 30, 40, 50, 60}, {}},
        {100, 300, {100, 125, 150, 175, 200, 225, 250, 275, 300}, {}},
        {25, 100, {25, 30, 40, 50, 60, 70, 80, 90, 100}, {}},
        {0, 80, {0, 10, 20, 30, 40, 50, 60, 70, 80}, {}},
        {60, 60, {59, 60, 61}, {"59", "60", "61"}},
        {-5, 5, {-5, -4, -2, 0, 2, 4, 5}, {"-5", "-4", "-2", "0", "2", "4", "5"}},
        // The widest sweep: its ends would crowd the ticks beside them.
        {-2147483648,
         2147483647,
         {-2000000000, -1500000000, -1000000000, -500000000, 0, 500000000, 1000000000, 1500000000,
          2000000000},
         {}},
    };
    for (const SweptCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowest << " to " << c.highest);
        const ChartAxis axis = SweptAxis(c.lowest, c.highest);
        EXPECT_EQ(axis.low, c.lowest == c.highest ? c.lowest - 1 : c.lowest);
        EXPECT_EQ(axis.high, c.lowest == c.highest ? c.highest + 1 : c.highest);
        EXPECT_EQ(axis.ticks, c.ticks);
        ASSERT_EQ(axis.labels.size(), axis.ticks.size());
        if (!c.labels.empty()) {
            EXPECT_EQ(axis.labels, c.labels);
        }
    }
}

struct FigureCase {
    FigureExtent extent;
    std::int64_t unit;
    std::int64_t low, high;
    std::vector<std::string> labels;
};

// Three times the highest figure in use, rounded up, or the lines' own highest where that is
// lower; below 0 only for figures below 0.
TEST(FigureAxis, TopsOutNearThreeTimesTheFiguresInUse) {
    const FigureCase cases[] = {
        {{65, 0, 804}, 1, 0, 200, {"0", "50", "100", "150", "200"}},
        {{65, 0, 82}, 1, 0, 100, {"0", "25", "50", "75", "100"}},
        {{15, 4, 15}, 1, 0, 15, {"0", "5", "10", "15"}},
        {{2846, 347, 17330}, 1000, 0, 10000, {"0,0", "2,5", "5,0", "7,5", "10,0"}},
        {{2846, 347, 2846}, 1000, 0, 3000, {"0", "1", "2", "3"}},
        {{348, 151, 836}, 1000, 0, 1000, {"0,00", "0,25", "0,50", "0,75", "1,00"}},
        // No figure in use (the calculation failed there): the lines alone.
        {{std::nullopt, 0, 5018}, 1, 0, 6000, {}},
        // A panel without a single figure.
        {{std::nullopt, std::nullopt, std::nullopt}, 1, 0, 1, {"0", "1"}},
        // Figures below 0, from assumptions outside their range.
        {{2846, -85000, 9000}, 1000, -100000, 10000, {}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "highest " << c.extent.highest.value_or(-1));
        const ChartAxis axis = FigureAxis(c.extent, c.unit);
        EXPECT_EQ(axis.low, c.low);
        EXPECT_EQ(axis.high, c.high);
        EXPECT_EQ(axis.ticks.front(), c.low);
        EXPECT_EQ(axis.ticks.back(), c.high);
        if (!c.labels.empty()) {
            EXPECT_EQ(axis.labels, c.labels);
        }
    }
}

TEST(UnitText, WritesLitresWithADecimalComma) {
    EXPECT_EQ(UnitText(1500, 1000, 1), "1,5");
    EXPECT_EQ(UnitText(2846, 1000, 3), "2,846");
    EXPECT_EQ(UnitText(-500, 1000, 1), "-0,5");
    EXPECT_EQ(UnitText(10000, 1000, 0), "10");
    EXPECT_EQ(UnitText(65, 1, 0), "65");
    EXPECT_EQ(UnitText(-7, 1, 0), "-7");
}

}  // namespace

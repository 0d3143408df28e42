/*
 * Runs PlanTrip and then ComputeFigures end to end for fixed map points and assumption overrides,
 * recording in order each text the figures write. ShowRoute builds a fresh trip and a new sink for
 * every call, classifies the trip, and then runs the figures. It catches a Failure so that the
 * texts written before the failure can still be checked. kRailTexts and kRoadOnlyTexts hold the
 * full output of two reference trips; other tests derive their expectations from these by
 * replacing one field or taking a prefix. FormatLitres is tested separately for its comma and
 * three-decimal layout.
 */
#include "core/figures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "core/trip_classification.h"

namespace kel {
namespace {

using F = OutputField;
using Writes = std::vector<std::pair<OutputField, std::string>>;

// Keeps every write together with its field, so tests compare both the order and the text of the
// output.
class RecordingSink : public TextSink {
public:
    void Write(OutputField field, std::string_view text) override {
        writes.emplace_back(field, text);
    }
    Writes writes;
};

// The result of one ShowRoute call: the kind PlanTrip chose, every write made before the end or a
// failure, and the failure message if there was one.
struct Outcome {
    TripKind kind;
    Writes writes;
    std::string failure;  // empty when the figures completed
};

using Overrides = std::vector<std::pair<Parameter, std::int32_t>>;

// Starts from the default assumptions and a new sink on each call, so cases share no state. Each
// override is applied with Set before the figures run.
Outcome ShowRoute(MapPoint origin, MapPoint destination, const Overrides& overrides = {}) {
    TripState trip;
    trip.OriginPoint = origin;
    trip.DestinationPoint = destination;
    AssumptionSet assumptions = AssumptionSet::Defaults();
    for (auto [parameter, value] : overrides) assumptions.Set(parameter, value);
    RecordingSink sink;
    // PlanTrip runs inside the aggregate initializer, so it has already filled the trip's route
    // and distances when ComputeFigures reads them.
    Outcome outcome{PlanTrip(trip), {}, {}};
    try {
        ComputeFigures(outcome.kind, trip, assumptions, sink);
    } catch (const Failure& failure) {
        outcome.failure = failure.what();
    }
    // The writes are copied after the try block, so a failure still leaves behind the texts
    // written before it.
    outcome.writes = sink.writes;
    return outcome;
}

// PlanTrip classifies this pair of points as a rail trip, and the next pair as a road-only trip.
const MapPoint kRailOrigin{160, 690};
const MapPoint kRailDestination{470, 160};
const MapPoint kRoadOrigin{400, 300};
const MapPoint kRoadDestination{460, 300};

// Full rail-trip output with default assumptions, in write order. A prefix of this list is what
// remains when a later figure fails. Road: 3143 m is 2619 * 1.2 rounded, and 2619 is the access
// distance 1465 plus the egress distance 1154 that PlanTrip finds for these points.
const Writes kRailTexts = {
    {F::CarTime, "Travel Time by Car = 65 min"},
    {F::KelTime, "Travel Time by Kel = 34 min (29 = On-Line)"},
    {F::MaxiTime, "Travel Time by Maxi-kel = 39 min"},
    {F::CarEnergy, "Energy Consumption by Car = 2,846 liter"},
    {F::KelEnergy, "Energy Consumption by Kel = 0,722 liter"},
    {F::MaxiEnergy, "Energy Consumption by Maxi-kel = 0,347 liter"},
    {F::RoadLength, "Road: 3143 m"},
    {F::RailLength, "Rail: 47308 m"},
};

// Road: 5018 m is 4182 * 1.2 rounded, where 4182 is the direct distance of this pair. Here minutes
// are written as "Min.", where the rail texts use "min".
const Writes kRoadOnlyTexts = {
    {F::CarTime, "Travel Time by Car = 8 Min."},
    {F::KelTime, "Travel Time by Kel = 8 Min."},
    {F::MaxiTime, "Travel Time by Maxi-kel = 15 Min."},
    {F::CarEnergy, "Energy Consumption by Car = 0,348 liter"},
    {F::KelEnergy, "Energy Consumption by Kel = 0,209 liter"},
    {F::MaxiEnergy, "Energy Consumption by Maxi-kel = 0,151 liter"},
    {F::RoadLength, "Road: 5018 m"},
    {F::RailLength, "Rail: 0 m"},
};

// Takes the list by value and sets the text of every write for the given field, so the shared
// tables stay unchanged.
Writes Replace(Writes texts, OutputField field, const std::string& text) {
    for (auto& write : texts) {
        if (write.first == field) write.second = text;
    }
    return texts;
}

// The first count writes, which are the texts expected when the figure after them fails. count
// must not exceed the list size.
Writes FirstOf(const Writes& texts, std::size_t count) {
    return Writes(texts.begin(), texts.begin() + count);
}

TEST(ComputeFiguresTest, RailTripWithDefaults) {
    const Outcome outcome = ShowRoute(kRailOrigin, kRailDestination);
    EXPECT_EQ(outcome.kind, TripKind::Rail);
    EXPECT_EQ(outcome.writes, kRailTexts);
    EXPECT_EQ(outcome.failure, "");
}

TEST(ComputeFiguresTest, RoadOnlyTripWithDefaults) {
    const Outcome outcome = ShowRoute(kRoadOrigin, kRoadDestination);
    EXPECT_EQ(outcome.kind, TripKind::RoadOnly);
    EXPECT_EQ(outcome.writes, kRoadOnlyTexts);
}

TEST(ComputeFiguresTest, ChangedAssumptions) {
    // 9 km/h is 2.5 m/s kept fractional on a road-only trip, 2 m/s rounded on a rail trip.
    EXPECT_EQ(ShowRoute(kRoadOrigin, kRoadDestination, {{Parameter::KelRoadSpeed, 9}}).writes,
              Replace(kRoadOnlyTexts, F::KelTime, "Travel Time by Kel = 33 Min."));
    EXPECT_EQ(ShowRoute(kRailOrigin, kRailDestination, {{Parameter::KelRoadSpeed, 9}}).writes,
              Replace(kRailTexts, F::KelTime, "Travel Time by Kel = 56 min (29 = On-Line)"));
    EXPECT_EQ(ShowRoute(kRoadOrigin, kRoadDestination, {{Parameter::KelRoadSpeed, 20}}).writes,
              Replace(kRoadOnlyTexts, F::KelTime, "Travel Time by Kel = 15 Min."));
    // Rail speed enters both the kel on-line time and the maxi-kel time, so these two texts change
    // and the rest stay as with the defaults.
    EXPECT_EQ(ShowRoute(kRailOrigin, kRailDestination, {{Parameter::RailSpeed, 60}}).writes,
              Replace(Replace(kRailTexts, F::KelTime, "Travel Time by Kel = 57 min (52 = On-Line)"),
                      F::MaxiTime, "Travel Time by Maxi-kel = 62 min"));
    // An uncommitted negative efficiency gives a negative energy, shown with its sign.
    EXPECT_EQ(
        ShowRoute(kRoadOrigin, kRoadDestination, {{Parameter::KelRoadEfficiency, -20}}).writes,
        Replace(kRoadOnlyTexts, F::KelEnergy, "Energy Consumption by Kel = -0,209 liter"));
}

TEST(ComputeFiguresTest, RailTripWithAnEmptyRouteStillCountsOneJunctionDelay) {
    const Outcome outcome = ShowRoute({433, 408}, {452, 348});
    EXPECT_EQ(outcome.kind, TripKind::Rail);
    ASSERT_EQ(outcome.writes.size(), std::size_t{kOutputFieldCount});
    // In write order, index 1 is the kel time and index 7 is the rail length. All fields are still
    // written even though the route is empty.
    EXPECT_EQ(outcome.writes[1].second, "Travel Time by Kel = 8 min (0 = On-Line)");
    EXPECT_EQ(outcome.writes[7].second, "Rail: 0 m");
}

// Each case changes one or two parameters so that one figure fails, and lists the texts written
// before it. An empty list means the car time, the first figure, already failed. For example, 1
// km/h is about 0.28 m/s, which rounds to 0 m/s, so the kel time divides by zero after only the
// car time has been written.
TEST(ComputeFiguresTest, FailuresStopAtTheFigureWithTheEarlierTextsWritten) {
    const MapPoint j1{169, 709};
    const MapPoint j54{463, 175};
    const struct {
        const char* name;
        MapPoint origin, destination;
        Overrides overrides;
        Writes written;
        const char* failure;
    } cases[] = {
        {"rail speed 1 km/h is 0 m/s",
         kRailOrigin,
         kRailDestination,
         {{Parameter::RailSpeed, 1}},
         FirstOf(kRailTexts, 1),
         kDivisionByZeroMessage},
        {"road-only car speed 0",
         kRoadOrigin,
         kRoadDestination,
         {{Parameter::CarRoadSpeed, 0}},
         {},
         kDivisionByZeroMessage},
        {"maxi fill factor 0",
         kRailOrigin,
         kRailDestination,
         {{Parameter::MaxiFillFactor, 0}},
         FirstOf(kRailTexts, 5),
         kDivisionByZeroMessage},
        {"road-only maxi fill factor 0",
         kRoadOrigin,
         kRoadDestination,
         {{Parameter::MaxiFillFactor, 0}},
         FirstOf(kRoadOnlyTexts, 5),
         kDivisionByZeroMessage},
        {"no highway share at 0 m/s is 0 / 0",
         kRailOrigin,
         kRailDestination,
         {{Parameter::HighwayRailFactor, 0}, {Parameter::CarHighwaySpeed, 1}},
         {},
         kInvalidOperationMessage},
        {"highway share at 0 m/s",
         kRailOrigin,
         kRailDestination,
         {{Parameter::CarHighwaySpeed, 1}},
         {},
         kDivisionByZeroMessage},
        {"empty route at 0 m/s is 0 / 0",
         {433, 408},
         {452, 348},
         {{Parameter::RailSpeed, 1}},
         {{F::CarTime, "Travel Time by Car = 8 min"}},
         kInvalidOperationMessage},
        {"no road at 0 m/s is 0 / 0",
         j1,
         j54,
         {{Parameter::KelRoadSpeed, 0}},
         {{F::CarTime, "Travel Time by Car = 60 min"}},
         kInvalidOperationMessage},
        {"maxi road speed 0 in a rail trip",
         kRailOrigin,
         kRailDestination,
         {{Parameter::MaxiRoadSpeed, 0}},
         FirstOf(kRailTexts, 2),
         kDivisionByZeroMessage},
        {"zero efficiency typed into a field",
         kRoadOrigin,
         kRoadDestination,
         {{Parameter::CarRoadEfficiency, 0}},
         FirstOf(kRoadOnlyTexts, 3),
         kDivisionByZeroMessage},
        {"integer product beyond 32 bits",
         kRailOrigin,
         kRailDestination,
         {{Parameter::CarFillFactor, 1 << 30}},
         FirstOf(kRailTexts, 3),
         kOverflowMessage},
        {"maxi-kel speed product beyond 32 bits, at the maxi-kel time",
         kRailOrigin,
         kRailDestination,
         {{Parameter::MaxiRoadSpeed, 2147483647}},
         FirstOf(kRailTexts, 2),
         kOverflowMessage},
        {"maxi-kel passengers beyond 32 bits, at the maxi-kel energy",
         kRoadOrigin,
         kRoadDestination,
         {{Parameter::MaxiFillFactor, 1 << 30}},
         FirstOf(kRoadOnlyTexts, 5),
         kOverflowMessage},
        {"junction delay product beyond 32 bits",
         kRailOrigin,
         kRailDestination,
         {{Parameter::JunctionDelay, 1 << 30}},
         {},
         kOverflowMessage},
        {"highway factor far below its range",
         kRailOrigin,
         kRailDestination,
         {{Parameter::HighwayRailFactor, -2147483647 - 1}},
         {},
         kOverflowMessage},
        {"energy beyond 32 bits",
         kRailOrigin,
         kRailDestination,
         {{Parameter::KelTrainFactor, 2147483647}},
         FirstOf(kRailTexts, 4),
         kOverflowMessage},
    };
    // Both the writes and the exact message must match, so a failure at a different figure or of a
    // different kind fails the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = ShowRoute(c.origin, c.destination, c.overrides);
        EXPECT_EQ(outcome.writes, c.written);
        EXPECT_EQ(outcome.failure, c.failure);
    }
}

// The value is in millilitres, written as whole litres, a comma and three digits. The sign stays
// in front even when the litres are 0, so -350 gives -0,350, and both ends of the int32 range
// format in full.
TEST(FormatLitresTest, CommaAndThreeDecimals) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0,000"},
        {7, "0,007"},
        {654, "0,654"},
        {1000, "1,000"},
        {1005, "1,005"},
        {1050, "1,050"},
        {3559, "3,559"},
        {-350, "-0,350"},
        {-1005, "-1,005"},
        {2147483647, "2147483,647"},
        {-2147483647 - 1, "-2147483,648"},
    };
    for (auto [millilitres, text] : cases) EXPECT_EQ(FormatLitres(millilitres), text);
}

}  // namespace
}  // namespace kel

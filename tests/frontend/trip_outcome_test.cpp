#include "frontend/trip_outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/failure.h"

namespace kel {
namespace {

const MapPoint kRailOrigin{160, 690};
const MapPoint kRailDestination{470, 160};
const MapPoint kRoadOrigin{400, 300};
const MapPoint kRoadDestination{460, 300};
const MapPoint kBicycleOrigin{400, 300};
const MapPoint kBicycleDestination{405, 300};

AssumptionSet With(Parameter parameter, std::int32_t value) {
    AssumptionSet set = AssumptionSet::Defaults();
    set.Set(parameter, value);
    return set;
}

void ExpectSame(const TripOutcome& a, const TripOutcome& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.failure, b.failure);
    EXPECT_EQ(a.writtenFields, b.writtenFields);
    ASSERT_EQ(a.writeCount, b.writeCount);
    for (std::size_t k = 0; k < a.writeCount; ++k) {
        EXPECT_EQ(a.writes[k].field, b.writes[k].field);
        EXPECT_EQ(a.writes[k].text, b.writes[k].text);
    }
    const TripFigures fa = a.Figures(), fb = b.Figures();
    EXPECT_EQ(fa.carMinutes, fb.carMinutes);
    EXPECT_EQ(fa.kelMinutes, fb.kelMinutes);
    EXPECT_EQ(fa.kelOnLineMinutes, fb.kelOnLineMinutes);
    EXPECT_EQ(fa.maxiMinutes, fb.maxiMinutes);
    EXPECT_EQ(fa.carMillilitres, fb.carMillilitres);
    EXPECT_EQ(fa.kelMillilitres, fb.kelMillilitres);
    EXPECT_EQ(fa.maxiMillilitres, fb.maxiMillilitres);
    EXPECT_EQ(a.trip.RoadLength, b.trip.RoadLength);
}

// The figures shown are the texts written: a rail trip has all seven, the kel's time on
// the line included; a road-only trip has no time on the line; a bicycle trip none.
TEST(TripOutcome, FiguresAreThoseOfTheTextsWritten) {
    const FigureTerms defaults(AssumptionSet::Defaults());
    TripOutcome outcome;
    CalculateTrip(kRailOrigin, kRailDestination, defaults, true, outcome);
    TripFigures figures = outcome.Figures();
    EXPECT_EQ(figures.carMinutes, 65);
    EXPECT_EQ(figures.kelMinutes, 34);
    EXPECT_EQ(figures.kelOnLineMinutes, 29);
    EXPECT_EQ(figures.maxiMinutes, 39);
    EXPECT_EQ(figures.carMillilitres, 2846);
    EXPECT_EQ(figures.kelMillilitres, 722);
    EXPECT_EQ(figures.maxiMillilitres, 347);
    EXPECT_EQ(outcome.writeCount, std::size_t{kOutputFieldCount});
    EXPECT_EQ(outcome.writes[0].text, "Travel Time by Car = 65 min");

    CalculateTrip(kRoadOrigin, kRoadDestination, defaults, true, outcome);
    figures = outcome.Figures();
    EXPECT_EQ(figures.kelMinutes, 8);
    EXPECT_FALSE(figures.kelOnLineMinutes);

    CalculateTrip(kBicycleOrigin, kBicycleDestination, defaults, true, outcome);
    EXPECT_EQ(outcome.kind, TripKind::Bicycle);
    EXPECT_FALSE(outcome.FiguresStarted());
    EXPECT_EQ(outcome.writeCount, 0u);
    EXPECT_FALSE(outcome.Figures().carMinutes);
}

// A failure stops the figures where it happens: the earlier ones are there, the later
// ones are not, and the failure's message is kept.
TEST(TripOutcome, FailureKeepsTheEarlierFigures) {
    TripOutcome outcome;
    CalculateTrip(kRailOrigin, kRailDestination, FigureTerms(With(Parameter::MaxiRoadSpeed, 0)),
                  false, outcome);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(*outcome.failure, kDivisionByZeroMessage);
    EXPECT_EQ(outcome.writeCount, 2u);
    EXPECT_TRUE(outcome.Figures().kelMinutes);
    EXPECT_FALSE(outcome.Figures().maxiMinutes);
    EXPECT_FALSE(outcome.Figures().carMillilitres);
}

// Figures computed again on a planned trip are those of a fresh calculation, whatever the
// calculation before them left behind: a failure, other texts, or nothing.
TEST(TripOutcome, RecalculatedFiguresAreThoseOfAFreshTrip) {
    const std::vector<AssumptionSet> sets = {
        AssumptionSet::Defaults(),
        With(Parameter::MaxiRoadSpeed, 0),
        With(Parameter::CarRoadEfficiency, 0),
        With(Parameter::RailSpeed, 60),
        With(Parameter::JunctionDelay, 1 << 30),
        AssumptionSet::Defaults(),
    };
    for (const auto& [origin, destination] :
         {std::pair{kRailOrigin, kRailDestination}, std::pair{kRoadOrigin, kRoadDestination},
          std::pair{kBicycleOrigin, kBicycleDestination}}) {
        TripOutcome reused;
        CalculateTrip(origin, destination, FigureTerms(sets.back()), true, reused);
        for (std::size_t k = 0; k < sets.size(); ++k) {
            SCOPED_TRACE("trip from " + std::to_string(origin.x) + ", set " + std::to_string(k));
            const FigureTerms terms(sets[k]);
            RecalculateFigures(terms, true, reused);
            TripOutcome fresh;
            CalculateTrip(origin, destination, terms, true, fresh);
            ExpectSame(reused, fresh);
        }
    }
}

}  // namespace
}  // namespace kel

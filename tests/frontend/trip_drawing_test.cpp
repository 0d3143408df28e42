#include "frontend/trip_drawing.h"

#include <gtest/gtest.h>

#include "core/junction_network.h"
#include "core/trip_classification.h"

namespace kel {
namespace {

using Kind = CanvasStep::Kind;

CanvasStep Step(Kind kind) {
    CanvasStep step;
    step.kind = kind;
    return step;
}
CanvasStep Width(int width) {
    CanvasStep step = Step(Kind::PenWidth);
    step.width = width;
    return step;
}
CanvasStep Coloured(Kind kind, Rgb colour) {
    CanvasStep step = Step(kind);
    step.colour = colour;
    return step;
}
CanvasStep At(Kind kind, MapPoint point) {
    CanvasStep step = Step(kind);
    step.point = point;
    return step;
}
CanvasStep Circle(MapPoint centre) {
    CanvasStep step = Step(Kind::Ellipse);
    step.point = {centre.x - 5, centre.y - 5};
    step.corner = {centre.x + 5, centre.y + 5};
    return step;
}
MapPoint Junction(int junction) { return {JunctionX[junction], JunctionY[junction]}; }

// A press leaves a filled circle of radius 5 with a pen 3 wide: green at the origin, red
// at the destination.
TEST(TripDrawing, PicksLeaveGreenThenRedCircles) {
    EXPECT_EQ(PickMarkerSteps({160, 690}, true),
              (CanvasSteps{Width(3), Coloured(Kind::BrushColour, {0, 255, 0}),
                           Coloured(Kind::PenColour, {0, 255, 0}), Circle({160, 690})}));
    EXPECT_EQ(PickMarkerSteps({470, 160}, false),
              (CanvasSteps{Width(3), Coloured(Kind::BrushColour, {255, 0, 0}),
                           Coloured(Kind::PenColour, {255, 0, 0}), Circle({470, 160})}));
}

// A road-only trip is one yellow line from pick to pick, with the pen width in effect.
TEST(TripDrawing, RoadOnlyTripIsOneYellowLine) {
    const TripState trip = PickedTrip({400, 300}, {460, 300});
    EXPECT_EQ(RoadOnlyTripSteps(trip),
              (CanvasSteps{Coloured(Kind::PenColour, {255, 255, 0}), At(Kind::MoveTo, {400, 300}),
                           At(Kind::LineTo, {460, 300})}));
}

// The sample rail trip: circles at the entry and exit junctions, the two road legs, then
// the route through every junction of the route table's entry, drawn over the circles.
TEST(TripDrawing, RailTripCirclesLegsThenRoute) {
    FillNetworkTables();
    TripState trip = PickedTrip({160, 690}, {470, 160});
    ASSERT_EQ(PlanTrip(trip), TripKind::Rail);
    const MapPoint entry = Junction(trip.OriginJunction);
    const MapPoint exit = Junction(trip.DestinationJunction);
    CanvasSteps expected{Width(3),
                         Coloured(Kind::BrushColour, {0, 255, 0}),
                         Coloured(Kind::PenColour, {0, 255, 0}),
                         Circle(entry),
                         Coloured(Kind::BrushColour, {255, 0, 0}),
                         Coloured(Kind::PenColour, {255, 0, 0}),
                         Circle(exit),
                         Coloured(Kind::PenColour, {255, 255, 0}),
                         At(Kind::MoveTo, entry),
                         At(Kind::LineTo, {160, 690}),
                         At(Kind::MoveTo, exit),
                         At(Kind::LineTo, {470, 160}),
                         Width(3),
                         Coloured(Kind::PenColour, {255, 255, 0}),
                         At(Kind::MoveTo, entry)};
    ASSERT_EQ(trip.RouteCount, 12);
    for (int i = 0; i < trip.RouteCount; ++i) {
        expected.push_back(At(Kind::LineTo, Junction(trip.RoutePath[i])));
    }
    expected.push_back(Width(3));
    EXPECT_EQ(RailTripSteps(trip), expected);
    EXPECT_EQ(expected[expected.size() - 2].point, exit);
}

}  // namespace
}  // namespace kel

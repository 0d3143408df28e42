/*
 * Turns a pick or a planned trip into canvas steps, through a chaining helper that appends one
 * step per call and sets only the fields that step's kind uses. Pen and brush settings last from
 * step to step, so call order is the order a canvas applies them, and later lines cover earlier
 * circles.
 */
#include "frontend/trip_drawing.h"

#include <utility>

#include "core/junction_network.h"

namespace kel {
namespace {

using Kind = CanvasStep::Kind;

class StepList {
public:
    StepList& PenWidth(int width) {
        Add(Kind::PenWidth).width = width;
        return *this;
    }
    StepList& PenColour(Rgb colour) {
        Add(Kind::PenColour).colour = colour;
        return *this;
    }
    StepList& Brush(Rgb colour) {
        Add(Kind::BrushColour).colour = colour;
        return *this;
    }
    StepList& MoveTo(MapPoint point) {
        Add(Kind::MoveTo).point = point;
        return *this;
    }
    StepList& LineTo(MapPoint point) {
        Add(Kind::LineTo).point = point;
        return *this;
    }
    StepList& Circle(MapPoint centre) {
        CanvasStep& step = Add(Kind::Ellipse);
        // The ellipse is given by its bounding box, the centre plus and minus kMarkerRadius: a
        // centre at (100, 50) gives corners (95, 45) and (105, 55).
        step.point = {centre.x - kMarkerRadius, centre.y - kMarkerRadius};
        step.corner = {centre.x + kMarkerRadius, centre.y + kMarkerRadius};
        return *this;
    }
    CanvasSteps Take() { return std::move(steps_); }

private:
    // The returned reference is used at once, before the next append can move the vector's
    // elements.
    CanvasStep& Add(Kind kind) {
        CanvasStep& step = steps_.emplace_back();
        step.kind = kind;
        return step;
    }
    CanvasSteps steps_;
};

// junction must be a valid index into JunctionX and JunctionY.
MapPoint JunctionPoint(int junction) { return {JunctionX[junction], JunctionY[junction]}; }

}  // namespace

CanvasSteps PickMarkerSteps(MapPoint point, bool origin) {
    const Rgb colour = origin ? kOriginGreen : kDestinationRed;
    return StepList().PenWidth(kTripPenWidth).Brush(colour).PenColour(colour).Circle(point).Take();
}

// Sets no pen width: the line takes whatever width the canvas holds from earlier steps.
CanvasSteps RoadOnlyTripSteps(const TripState& trip) {
    return StepList()
        .PenColour(kRouteYellow)
        .MoveTo(trip.OriginPoint)
        .LineTo(trip.DestinationPoint)
        .Take();
}

CanvasSteps RailTripSteps(const TripState& trip) {
    const MapPoint entry = JunctionPoint(trip.OriginJunction);
    const MapPoint exit = JunctionPoint(trip.DestinationJunction);
    StepList steps;
    steps.PenWidth(kTripPenWidth).Brush(kOriginGreen).PenColour(kOriginGreen).Circle(entry);
    steps.Brush(kDestinationRed).PenColour(kDestinationRed).Circle(exit);
    steps.PenColour(kRouteYellow).MoveTo(entry).LineTo(trip.OriginPoint);
    steps.MoveTo(exit).LineTo(trip.DestinationPoint);
    steps.PenWidth(kTripPenWidth).PenColour(kRouteYellow).MoveTo(entry);
    for (int i = 0; i < trip.RouteCount; ++i) steps.LineTo(JunctionPoint(trip.RoutePath[i]));
    steps.PenWidth(kTripPenWidth);
    return steps.Take();
}

}  // namespace kel

// The mode comparison figures: travel times and energy per passenger by car, kel and
// maxi-kel, and the road and rail lengths, written as eight texts.
#pragma once

#include <cstdint>
#include <string>

#include "assumptions.h"
#include "extended.h"
#include "text_sink.h"
#include "trip_state.h"

namespace kel {

// The parts of the figures that depend on the assumptions alone: the speed conversions,
// the detour factor and the passengers per vehicle. Computing them once serves any number
// of trips with the same results. A part that fails (an integer product beyond 32 bits)
// keeps its failure and raises it where the figures use it, so a trip still stops at the
// same figure.
class FigureTerms {
public:
    explicit FigureTerms(const AssumptionSet& assumptions);

    const AssumptionSet& Assumptions() const { return assumptions_; }

    struct Term {
        Extended value{0};
        std::string failure;  // empty when the term was computed
        Extended Get() const;
    };

    // Road-only trips: speeds in metres per second, unrounded; the detour as a fraction.
    Extended carRoadSpeed{0}, kelRoadSpeed{0}, maxiRoadSpeed{0}, maxiDetour{0};
    // Rail trips: speeds in whole metres per second.
    Extended carRoadMs{0}, carHighwayMs{0}, kelRoadMs{0}, railMs{0};
    std::int32_t maxiRoadMs = 0;
    Term maxiSpeedProduct;  // maxiRoadMs x 100
    Term carPassengers;
    Term maxiPassengers;

private:
    AssumptionSet assumptions_;
};

// Computes the figures of a road-only or rail trip from the trip's distances and route and
// the given assumption values, stores them in the trip and writes the texts to the sink in
// the order: the car's, kel's and maxi-kel's time, the car's, kel's and maxi-kel's energy,
// the road length, the rail length. A failing division
// stops it at that figure, with the earlier texts written and the later ones not.
void ComputeFigures(TripKind kind, TripState& trip, const AssumptionSet& assumptions,
                    TextSink& sink);
void ComputeFigures(TripKind kind, TripState& trip, const FigureTerms& terms, TextSink& sink);

// Millilitres as litres with a decimal comma and three decimals: 3559 gives "3,559".
// A negative amount gets a leading "-": -350 gives "-0,350".
std::string FormatLitres(std::int32_t millilitres);

}  // namespace kel
